/*
 * Builds the queue from the store's due cards and the content's words: learning cards first, then
 * due reviews within the day's remaining limit, then new cards per direction. When nothing is
 * queued, it works out when something will next be due. buildListQueue fills a separate queue over
 * one word list, ignoring due dates. count and next scan the entries in queue order.
 */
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

ReviewQueue buildReviewQueue(const LearnerStore& store, const ReviewContent& content, qint64 now,
                             const QStringList& listWords)
{
    const LearnerSettings settings = store.settings();
    const qint64 dayStart = ReviewDay::start(now);
    const qint64 dayEnd = ReviewDay::end(now);
    ReviewQueue queue;

    for (const DueCard& card : store.dueLearningCards(now)) {
        if (content.has(card.word))
            queue.entries.append({card.word, card.direction, QueueEntry::Kind::Learning});
    }

    // Most overdue first, read in pages until the day's allowance is filled
    // with words the content still has.
    int reviewsLeft = std::max(0, settings.reviewsPerDay - store.reviewsDone(dayStart, dayEnd));
    bool reviewsHeldBack = false;
    for (int skip = 0;;) {
        // A page is sized to what the allowance still needs, and is at least one row so that a
        // spent allowance can still tell whether a due review exists.
        const int page = std::max(reviewsLeft, 1);
        // The row beyond the page only shows whether another page follows; it is looked at in the
        // next round. Example: 5 left, 6 rows back, 2 of the first 5 gone from the content: 3 are
        // queued, 2 are left, and the next page starts at 5 with room for 2.
        const QList<DueCard> due = store.dueReviewCards(dayEnd, page + 1, skip);
        skip += page;
        for (int i = 0; i < std::min(int(due.size()), page); ++i) {
            if (!content.has(due[i].word))
                continue;
            // Reached only for a card the content still has, so reviewsHeldBack means a real due
            // review waits for the next day's allowance.
            if (reviewsLeft == 0) {
                reviewsHeldBack = true;
                break;
            }
            queue.entries.append({due[i].word, due[i].direction, QueueEntry::Kind::Review});
            --reviewsLeft;
        }
        // Getting back no more than page rows means the store has no further due cards.
        if (due.size() <= page || reviewsHeldBack)
            break;
    }

    // Category words come first in tree order; list words follow in their order, each once, and
    // only if the content has them.
    QStringList candidates = content.wordsIn(settings.categories);
    if (!listWords.isEmpty()) {
        const QSet<QString> fromCategories(candidates.begin(), candidates.end());
        for (const QString& word : listWords) {
            if (content.has(word) && !fromCategories.contains(word))
                candidates.append(word);
        }
    }
    const auto hasNewWord = [&](const QSet<QString>& studied) {
        return std::any_of(candidates.begin(), candidates.end(), [&](const QString& word) { return !studied.contains(word); });
    };
    bool newHeldBack = false;
    QList<Direction> noAllowance;
    for (Direction direction : {Direction::SignToWord, Direction::WordToSign}) {
        // Each direction has its own new-card limit, less what was already introduced in it today.
        int left = std::max(0, settings.newCardsPerDay - store.newCardsStudied(direction, dayStart, dayEnd));
        if (left == 0) {
            // Remembered so that, if the queue ends up empty, it can still be checked whether new
            // words wait behind the limit.
            noAllowance.append(direction);
            continue;
        }
        const QSet<QString> studied = store.wordsNotNew(direction);
        for (const QString& word : candidates) {
            if (studied.contains(word))
                continue;
            // The limit is checked only on reaching the next unstudied word, so newHeldBack is set
            // only when such a word really remains.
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
        // Directions without allowance were never scanned above, so their words are checked here.
        for (Direction direction : noAllowance)
            newHeldBack = newHeldBack || hasNewWord(store.wordsNotNew(direction));
        // Work held back only by today's limits resumes when the day turns.
        if (reviewsHeldBack || newHeldBack)
            earliest(dayEnd);
        // This stays empty when nothing is due later and no new word waits.
        queue.nextReview = next;
    }
    return queue;
}

ReviewQueue buildListQueue(const ReviewContent& content, const QStringList& words, const QSet<QPair<QString, int>>& done,
                           const QList<QPair<QString, int>>& again)
{
    ReviewQueue queue;
    // All SignToWord entries come before all WordToSign ones. A card is keyed by its word and the
    // direction as an int, as in done and again.
    for (Direction direction : {Direction::SignToWord, Direction::WordToSign}) {
        for (const QString& word : words) {
            const QPair<QString, int> card{word, int(direction)};
            if (content.has(word) && !done.contains(card) && !again.contains(card))
                queue.entries.append({word, direction, QueueEntry::Kind::Review});
        }
        // These are checked only against the content, not against done.
        for (const auto& [word, inDirection] : again) {
            if (inDirection == int(direction) && content.has(word))
                queue.entries.append({word, direction, QueueEntry::Kind::Review});
        }
    }
    return queue;
}
