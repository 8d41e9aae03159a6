/*
 * Keeps the wait and random functions as replaceable statics. The public calls forward to whatever
 * is installed, and each setter swaps in a new function and returns the old one.
 */
#include "platform/Seams.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QThread>

#include <utility>

namespace {
QRandomGenerator& generator()
{
    // Seeded from the clock once, on first use; randomize reseeds this same generator.
    static QRandomGenerator instance(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
    return instance;
}

WaitFunction& waitFunction()
{
    static WaitFunction function = [](int milliseconds) { QThread::msleep(static_cast<unsigned long>(milliseconds)); };
    return function;
}

RandomFunction& randomFunction()
{
    static RandomFunction function = [](int range) {
        // bounded gives 0 to range - 1, so range 4 yields 0 to 3; a range of 0 or less yields 0
        // without drawing.
        return range <= 0 ? 0 : static_cast<int>(generator().bounded(static_cast<quint32>(range)));
    };
    return function;
}

}

void waitMilliseconds(int milliseconds)
{
    // Zero and negative waits skip the function entirely, so a replacement never sees them.
    if (milliseconds > 0)
        waitFunction()(milliseconds);
}

void randomize()
{
    generator().seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
}

int randomInt(int range)
{
    return randomFunction()(range);
}

WaitFunction setWaitFunction(WaitFunction wait)
{
    return std::exchange(waitFunction(), std::move(wait));
}

RandomFunction setRandomFunction(RandomFunction random)
{
    return std::exchange(randomFunction(), std::move(random));
}
