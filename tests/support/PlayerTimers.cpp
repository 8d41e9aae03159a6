#include "PlayerTimers.h"

#include <QMetaObject>
#include <QTimer>

#include <stdexcept>

namespace {
QTimer* namedTimer(const QObject& player, const char* name)
{
    auto* timer = player.findChild<QTimer*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    if (!timer)
        throw std::logic_error(std::string("the player has no timer ") + name);
    return timer;
}
}

QTimer* progressTimer(const QObject& player)
{
    return namedTimer(player, "tmrMediaPlayerProgress");
}

QTimer* slowPlayTimer(const QObject& player)
{
    return namedTimer(player, "tmrSlowPlay");
}

void tickTimer(QTimer* timer)
{
    // timeout() is a private signal of QTimer: it is reached through the
    // meta-object, which runs every connected handler directly.
    if (!QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection))
        throw std::logic_error("the timer's timeout could not be invoked");
}
