/*
 * Gives the component a fixed "1.0" version; setVersion ignores its argument.
 */
#include "content/TCipherComponent.h"

TCipherComponent::TCipherComponent(QObject* parent)
    : QObject(parent)
{
}

TCipherComponent::~TCipherComponent() = default;

QString TCipherComponent::Version() const
{
    return QStringLiteral("1.0");
}

void TCipherComponent::setVersion(const QString&)
{
}
