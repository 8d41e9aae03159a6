#pragma once
// The learner's day, for the daily limits and the queue: it turns at 4 a.m.
// local time, so a session past midnight still counts as the evening's.

#include <QtGlobal>

namespace ReviewDay {

constexpr int TurnHour = 4;

// The start of the day that holds `now` and the start of the next one,
// in milliseconds since 1970 UTC.
qint64 start(qint64 now);
qint64 end(qint64 now);

} // namespace ReviewDay
