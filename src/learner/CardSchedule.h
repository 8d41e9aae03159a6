#pragma once
// The scheduling state of one review card and the four answers a learner
// gives. Times are milliseconds since 1970-01-01 UTC, as the store keeps them.

#include <QtGlobal>

enum class CardState { New = 0, Learning = 1, Review = 2, Relearning = 3 };

enum class Rating { Again = 1, Hard = 2, Good = 3, Easy = 4 };

constexpr qint64 NeverReviewed = -1;

struct CardSchedule {
    CardState state = CardState::New;
    int step = 0;             // the current (re)learning step, counted from 0
    double stability = 0;     // days until recall falls to 90 %
    double difficulty = 0;    // 1 (easiest) .. 10
    qint64 due = 0;
    qint64 lastReview = NeverReviewed;
    int reps = 0;
    int lapses = 0;           // times a Review card was answered Again

    bool operator==(const CardSchedule&) const = default;
};
