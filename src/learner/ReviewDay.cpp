/*
 * Maps a time to the start of its learner day and to the start of the next day, both at TurnHour
 * local time.
 */
#include "learner/ReviewDay.h"

#include <QDateTime>

namespace {

QDate dayOf(qint64 now)
{
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(now);
    // Before 4 a.m. a time belongs to the previous date: 01:30 on the 5th gives the 4th.
    return local.time().hour() < ReviewDay::TurnHour ? local.date().addDays(-1) : local.date();
}

qint64 turnOf(QDate date)
{
    return QDateTime(date, QTime(ReviewDay::TurnHour, 0)).toMSecsSinceEpoch();
}

} // namespace

namespace ReviewDay {

qint64 start(qint64 now)
{
    return turnOf(dayOf(now));
}

qint64 end(qint64 now)
{
    return turnOf(dayOf(now).addDays(1));
}

} // namespace ReviewDay
