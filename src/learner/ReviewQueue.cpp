#include "learner/ReviewQueue.h"

#include "learner/ReviewContent.h"
#include "learner/ReviewDay.h"

#include <algorithm>

int ReviewQueue::count(Direction direction) const
{
    return int(std::count_if(entries.begin(), entries.end(),
                             [&](const QueueEntry& entry) { return entry.direction == direction; }));
}

int ReviewQueue::count(Direction direction, QueueEntry::Kind kind) const
{
    return int(std::count_if(entries.begin(), entries.end(), [&](const QueueEntry& entry) {
        return entry.direction == direction && entry.kind == kind;
    }));
}

std::optional<QueueEntry> ReviewQueue::next(Direction direction) const
{
    for (const QueueEntry& entry : entries) {
        if (entry.direction == direction)
            return entry;
    }
    return std::nullopt;
}

ReviewQueue buildReviewQueue(const LearnerStore& store, const ReviewContent& content, qint64 now)
{
    const LearnerSettings settings = store.settings();
    const qint64 dayStart = ReviewDay::start(now);
    const qint64 dayEnd = ReviewDay::end(now);
    ReviewQueue queue;

    QList<QueueEntry> reviews;
    for (const StoredCard& card : store.dueCards(now, dayEnd - 1)) {
        if (!content.has(card.word))
            continue;
        const bool review = card.schedule.state == CardState::Review;
        (review ? reviews : queue.entries)
            .append({card.word, card.direction, review ? QueueEntry::Kind::Review : QueueEntry::Kind::Learning});
    }
    // dueCards comes earliest first: the most overdue reviews lead.
    const int reviewsLeft = std::max(0, settings.reviewsPerDay - store.reviewsDone(dayStart, dayEnd));
    queue.entries.append(reviews.mid(0, reviewsLeft));
    const bool reviewsHeldBack = reviews.size() > reviewsLeft;

    const QStringList candidates = content.wordsIn(settings.categories);
    const auto hasNewWord = [&](const QSet<QString>& studied) {
        return std::any_of(candidates.begin(), candidates.end(), [&](const QString& word) { return !studied.contains(word); });
    };
    bool newHeldBack = false;
    QList<Direction> noAllowance;
    for (Direction direction : {Direction::SignToWord, Direction::WordToSign}) {
        int left = std::max(0, settings.newCardsPerDay - store.newCardsStudied(direction, dayStart, dayEnd));
        if (left == 0) {
            noAllowance.append(direction);
            continue;
        }
        const QSet<QString> studied = store.wordsNotNew(direction);
        for (const QString& word : candidates) {
            if (studied.contains(word))
                continue;
            if (left == 0) {
                newHeldBack = true;
                break;
            }
            queue.entries.append({word, direction, QueueEntry::Kind::New});
            --left;
        }
    }

    if (queue.entries.isEmpty()) {
        std::optional<qint64> next;
        const auto earliest = [&](qint64 time) { next = next ? std::min(*next, time) : time; };
        if (const auto learning = store.nextDue(DueKind::Learning))
            earliest(*learning);
        if (const auto review = store.nextDue(DueKind::Review))
            earliest(std::max(ReviewDay::start(*review), dayEnd));
        for (Direction direction : noAllowance)
            newHeldBack = newHeldBack || hasNewWord(store.wordsNotNew(direction));
        if (reviewsHeldBack || newHeldBack)
            earliest(dayEnd);
        queue.nextReview = next;
    }
    return queue;
}
