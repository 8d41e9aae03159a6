#pragma once
// The day's review queue, built from the store and the content:
//   1. learning and relearning cards whose step is due now, earliest first;
//   2. review cards due today, most overdue first, up to what is left of
//      the day's review limit;
//   3. new cards from the chosen categories in tree order, then from the
//      chosen word lists in their order, up to what is left of the day's
//      new-card limit in each direction.
// Suspended cards and cards whose word the content no longer has are left
// out (they stay in the store). Build it again after every rating.

#include "learner/LearnerStore.h"

#include <QList>
#include <QString>

#include <optional>

class ReviewContent;

struct QueueEntry {
    enum class Kind { Learning, Review, New };

    QString word;
    Direction direction = Direction::SignToWord;
    Kind kind = Kind::New;
};

struct ReviewQueue {
    QList<QueueEntry> entries;
    // When the queue is empty: when the next card will be due (for
    // "Nothing to review. Next review: ..."); empty when there is nothing
    // to learn at all.
    std::optional<qint64> nextReview;

    int count(Direction direction) const;
    int count(Direction direction, QueueEntry::Kind kind) const;
    // The next entry in `direction`, if any.
    std::optional<QueueEntry> next(Direction direction) const;
};

// `listWords`: the words of the word lists chosen in the settings.
ReviewQueue buildReviewQueue(const LearnerStore& store, const ReviewContent& content, qint64 now,
                             const QStringList& listWords = {});

// A review of one word list: each of its words the content has, in both
// directions, due or not, except the cards in `done`; the cards in `again`
// (answered Again, in that order) come after the others of their direction.
ReviewQueue buildListQueue(const ReviewContent& content, const QStringList& words,
                           const QSet<QPair<QString, int>>& done, const QList<QPair<QString, int>>& again = {});
