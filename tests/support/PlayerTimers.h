#pragma once
// The clip player's two timers, found by their names as a test finds any
// child, and a tick on demand so that tests need not wait for the interval.

class QObject;
class QTimer;

QTimer* progressTimer(const QObject& player);
QTimer* slowPlayTimer(const QObject& player);

// Runs the timer's timeout handling once, at once, as the timer would.
void tickTimer(QTimer* timer);
