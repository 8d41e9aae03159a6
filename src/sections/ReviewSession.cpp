/*
 * Holds the review state over the learner store: the queue rebuilt by refresh, the current card,
 * and during a list review the list's words with the cards done and those rated Again. next draws
 * a card, choose and rate record it in the store, undo brings back the last rated card and
 * suspendCurrent drops a card. Each of these calls refresh afterwards, so the queue and due count
 * follow the store and the list's progress. Without a store the day's queue stays empty and
 * nothing is saved.
 */
#include "sections/ReviewSession.h"

#include "content/TestTables.h"
#include "learner/ReviewIntervalText.h"
#include "learner/WordLists.h"
#include "platform/Seams.h"
#include "sections/QuestionDraw.h"

#include <QDateTime>

namespace {
bool isAllCategories(const RangeRecord& range)
{
    return range.name.compare(QLatin1String("ALL CATEGORIES"), Qt::CaseInsensitive) == 0;
}

int wordsIn(const RangeRecord& range)
{
    // Both ends are inclusive: first 10 and last 14 give 5 words.
    return range.last - range.first + 1;
}
}

ReviewSession::ReviewSession(LearnerStore* store, QList<RangeRecord> ranges, QList<WordRecord> words, Clock clock)
    : m_store(store), m_ranges(std::move(ranges)), m_words(std::move(words)),
      m_content(ReviewContent::fromTestTables(m_ranges, m_words)),
      m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentMSecsSinceEpoch(); }))
{
    refresh();
}

void ReviewSession::refresh()
{
    ReviewQueue day;
    if (m_store)
        day = buildReviewQueue(*m_store, m_content, now(), WordLists(*m_store).words(m_store->settings().lists));
    // The due count always comes from the day's queue, even during a list review.
    m_dueCount = int(day.entries.size());
    m_queue = m_listWords ? buildListQueue(m_content, *m_listWords, m_listDone, m_listAgain) : std::move(day);
}

void ReviewSession::reviewList(const QStringList& words)
{
    m_listWords = words;
    m_listDone.clear();
    m_listAgain.clear();
    m_listAgainBeforeLast.clear();
    m_current.reset();
    refresh();
}

void ReviewSession::endListReview()
{
    m_listWords.reset();
    m_listDone.clear();
    m_listAgain.clear();
    m_listAgainBeforeLast.clear();
    refresh();
}

bool ReviewSession::next(Direction direction)
{
    m_current.reset();
    // Rebuilt before drawing, so the queue reflects the latest ratings.
    refresh();
    const std::optional<QueueEntry> entry = m_queue.next(direction);
    if (!entry)
        return false;
    Card card;
    card.word = entry->word;
    card.direction = direction;
    card.shownAt = now();
    if (direction == Direction::SignToWord)
        drawChoices(card);
    m_current = card;
    return true;
}

int ReviewSession::wordNumber(const QString& word) const
{
    for (const WordRecord& record : m_words) {
        if (record.word == word)
            return record.number;
    }
    // -1 when no record has the word.
    return -1;
}

QString ReviewSession::wordText(int number) const
{
    const WordRecord* record = TestTables::firstWord(m_words, number);
    return record ? record->word : QString();
}

// The wrong choices come from the word's own category, as the Test draws
// them; a category too small for three others draws from every word.
void ReviewSession::drawChoices(Card& card) const
{
    const int number = wordNumber(card.word);
    const RangeRecord* from = nullptr;
    // The first range holding the word with at least 5 words is taken, and replaced later only
    // while it is ALL CATEGORIES, so a specific category wins.
    for (const RangeRecord& range : m_ranges) {
        const bool holds = range.first <= number && number <= range.last;
        if (holds && wordsIn(range) >= 5 && (!from || isAllCategories(*from)))
            from = &range;
    }
    card.rightPlace = randomInt(kChoiceCount);
    card.choices[card.rightPlace] = card.word;
    // With no such range only the right word is filled; the other places stay empty.
    if (!from)
        return;
    const std::array<int, 3> others = QuestionDraw::ChooseDistractors(from->first, from->last + 1, number, -1);
    int other = 0;
    for (int place = 0; place < kChoiceCount; ++place) {
        if (place == card.rightPlace)
            continue;
        const WordRecord* record = TestTables::firstWord(m_words, others[other++]);
        card.choices[place] = record ? record->word : QString();
    }
}

Rating ReviewSession::choose(int place, bool replayed, bool slowed)
{
    Q_ASSERT(m_current && m_current->direction == Direction::SignToWord && !m_current->answered);
    const bool right = m_current->choices[place] == m_current->word;
    Rating rating = Rating::Again;
    if (right) {
        // Right and quick gives Good; right after a replay, a slow play or more than kSlowAnswerMs
        // gives Hard; wrong gives Again.
        const bool slow = replayed || slowed || now() - m_current->shownAt > kSlowAnswerMs;
        rating = slow ? Rating::Hard : Rating::Good;
    }
    rate(rating);
    return rating;
}

std::array<QString, 4> ReviewSession::intervalTexts() const
{
    std::array<QString, 4> texts;
    if (!m_store || !m_current)
        return texts;
    const qint64 at = now();
    const std::array<CardSchedule, 4> after = m_store->preview(m_current->word, m_current->direction, at);
    // Each interval runs from now to the due time the store previews for that rating.
    for (int i = 0; i < 4; ++i)
        texts[i] = reviewIntervalText(after[i].due - at);
    return texts;
}

void ReviewSession::rate(Rating rating)
{
    Q_ASSERT(m_current && !m_current->answered);
    if (m_store)
        m_store->rate(m_current->word, m_current->direction, rating, now());
    m_current->answered = true;
    m_lastRated = m_current;
    const CardKey card = keyOf(*m_current);
    // Kept so undo can put back the Again list as it was before this rating.
    m_listAgainBeforeLast = m_listAgain;
    m_listAgain.removeOne(card);
    // In a list review an Again card goes to the back of the Again list; any other rating marks it
    // done.
    if (m_listWords && rating == Rating::Again)
        m_listAgain.append(card);
    else
        m_listDone.insert(card);
    refresh();
}

bool ReviewSession::undo()
{
    // The card comes back only when the store really took back a rating, unanswered and with its
    // timing restarted.
    if (!m_store || !m_store->undoLastRating())
        return false;
    if (m_lastRated) {
        m_listDone.remove(keyOf(*m_lastRated));
        m_listAgain = m_listAgainBeforeLast;
        m_current = m_lastRated;
        m_current->answered = false;
        m_current->shownAt = now();
        m_lastRated.reset();
    }
    refresh();
    return true;
}

void ReviewSession::suspendCurrent()
{
    if (!m_current)
        return;
    if (m_store)
        m_store->setSuspended(m_current->word, m_current->direction, true);
    const CardKey card = keyOf(*m_current);
    m_listDone.insert(card);
    m_listAgain.removeOne(card);
    // Also dropped from the snapshot, so an undo cannot bring the suspended card back into the
    // Again list.
    m_listAgainBeforeLast.removeOne(card);
    m_current.reset();
    refresh();
}
