/*
 * Runs whatever window events are already queued, then returns without waiting for more.
 */
#include "platform/Events.h"

#include <QCoreApplication>

void processPendingEvents()
{
    QCoreApplication::processEvents();
}
