#pragma once
// The figures of the learner's progress, read from the store in one go for
// the Progress window: ratings per day, cards by stage, retention, the due
// forecast and the Test results. Days turn at 4 a.m. local time, as the
// review queue's day does; a day is named by the date it starts on.
//
// A card is a word in one direction, so each word of the content counts
// twice. New: no card yet, or state new. Learning: learning or relearning.
// Young: in review with an interval under 21 days. Mature: 21 days or more.
// A rating is right when it is Hard or better; retention counts only the
// ratings of cards that were in review.

#include <QDate>
#include <QList>
#include <QString>

class LearnerStore;
class ReviewContent;

namespace ProgressFigures {

constexpr int Days = 30;          // the reviews and the forecast cover this many days
constexpr int MatureDays = 21;    // the interval from which a card is mature

struct DayRatings {
    QDate day;
    int right = 0;
    int wrong = 0;
    int total() const { return right + wrong; }
};

struct Stages {
    int newCards = 0;
    int learning = 0;
    int young = 0;
    int mature = 0;
    int total() const { return newCards + learning + young + mature; }
    bool operator==(const Stages&) const = default;
};

struct NamedStages {
    QString name;
    Stages stages;
};

struct Retention {
    int right = 0;
    int asked = 0;
    // The share right, 0..1; only meaningful when asked > 0.
    double share() const { return asked > 0 ? double(right) / asked : 0; }
};

struct NamedRetention {
    QString name;
    Retention retention;
};

struct DueDay {
    QDate day;
    int cards = 0;
};

struct TestPoint {
    qint64 finishedAt = 0;
    int rightAnswers = 0;
    int questions = 0;
    double percentage = 0;
    double seconds = 0;
};

struct CategoryTests {
    QString category;
    QList<TestPoint> results;  // oldest first
};

struct Figures {
    QList<DayRatings> ratingsPerDay;   // the last Days days, oldest first; the last is today
    int ratingsToday = 0;
    // Days in a row with ratings, up to today; a day without any yet does
    // not break it before it ends, so it counts from yesterday then.
    int streak = 0;

    Stages allStages;                      // every word of the content
    QList<NamedStages> stagesPerCategory;  // in tree order
    QList<NamedStages> stagesPerList;      // Favourites first, then by name

    // Over the last Days days, in all and per category (leaving out the
    // categories without such ratings).
    Retention retentionLastDays;
    QList<NamedRetention> retentionPerCategory;

    QList<DueDay> forecast;  // today (with what is overdue) and the Days - 1 days after it

    QList<CategoryTests> tests;  // by category name

    bool hasRatings() const;
    bool hasForecast() const;
};

// Reads every figure at `now`, for the words of `content`.
Figures read(LearnerStore& store, const ReviewContent& content, qint64 now);

// The day (by its start date) that holds `time`, with days turning at 4 a.m.
QDate dayOf(qint64 time);

} // namespace ProgressFigures
