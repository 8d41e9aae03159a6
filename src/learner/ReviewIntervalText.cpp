/*
 * Picks the largest unit that fits and rounds to it, treating a negative time as zero.
 */
#include "learner/ReviewIntervalText.h"

#include <cmath>

QString reviewIntervalText(qint64 milliseconds)
{
    const double minutes = std::max<qint64>(milliseconds, 0) / 60'000.0;
    const double days = minutes / (60 * 24);
    // The 59.5 bound sends 59.6 minutes to "1 h" rather than "60 min"; under half a minute still
    // shows "1 min".
    if (minutes < 59.5)
        return QStringLiteral("%1 min").arg(std::max(1.0, std::round(minutes)));
    if (days < 1)
        return QStringLiteral("%1 h").arg(std::round(minutes / 60));
    if (days < 100)
        return QStringLiteral("%1 d").arg(std::round(days));
    if (days < 365)
        return QStringLiteral("%1 mo").arg(std::round(days / 30.4));
    // Tenths of a year: 548 days gives round(15.01) / 10, so "1.5 y".
    return QStringLiteral("%1 y").arg(std::round(days / 36.5) / 10);
}
