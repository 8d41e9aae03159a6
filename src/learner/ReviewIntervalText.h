#pragma once
// The short text of a time until the next review, as the rating buttons
// show it: "1 min", "10 min", "3 h", "3 d", "4 mo", "1.5 y".

#include <QString>

QString reviewIntervalText(qint64 milliseconds);
