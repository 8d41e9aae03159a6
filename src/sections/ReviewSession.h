#pragma once
// One Review session without a window: the day's queue from the learner
// store, the card shown and its four written choices (sign to word), the
// rating each answer gives, the intervals the rating buttons show (word to
// sign), undo and "I know this sign". Works without a store too: then the
// queue is empty and nothing is saved.
//
// A sign-to-word answer is Again when wrong; when right it is Good, or Hard
// when the learner needed a replay, slow play or more than ten seconds.

#include "content/Records.h"
#include "learner/LearnerStore.h"
#include "learner/ReviewContent.h"
#include "learner/ReviewQueue.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class ReviewSession {
public:
    static constexpr int kChoiceCount = 4;
    static constexpr qint64 kSlowAnswerMs = 10'000;
    using Clock = std::function<qint64()>;

    struct Card {
        QString word;
        Direction direction = Direction::SignToWord;
        std::array<QString, kChoiceCount> choices;  // sign to word only
        int rightPlace = 0;
        qint64 shownAt = 0;
        bool answered = false;
    };

    // `store` may be null (it could not be opened); the clock is the
    // system's when unset.
    ReviewSession(LearnerStore* store, QList<RangeRecord> ranges, QList<WordRecord> words, Clock clock = {});

    bool canSave() const { return m_store != nullptr; }
    LearnerStore* store() const { return m_store; }
    const ReviewContent& content() const { return m_content; }
    qint64 now() const { return m_clock(); }
    // The text of the word numbered `number`; empty when there is none.
    QString wordText(int number) const;

    // Builds the day's queue again (after a rating, a change of settings or
    // another day).
    void refresh();
    const ReviewQueue& queue() const { return m_queue; }
    // The day's cards to study now in both directions (also while a list
    // is reviewed).
    int dueCount() const { return m_dueCount; }

    // A review of a word list instead of the day's queue: each word once in
    // each direction, due or not, rated as usual; until endListReview(). A
    // card answered Again comes back after the cards not yet shown, until
    // it is answered otherwise.
    void reviewList(const QStringList& words);
    void endListReview();
    bool reviewingList() const { return m_listWords.has_value(); }

    // Shows the next card in `direction`; false when none is left.
    bool next(Direction direction);
    const std::optional<Card>& current() const { return m_current; }
    void endCard() { m_current.reset(); }

    // Sign to word: marks the choice at `place` and saves its rating.
    Rating choose(int place, bool replayed, bool slowed);
    // Word to sign: the texts of the four ratings' intervals.
    std::array<QString, 4> intervalTexts() const;
    // Word to sign: saves the learner's own rating.
    void rate(Rating rating);

    // Takes back the last rating; the card comes back as the current one.
    bool undo();
    // "I know this sign": the current card leaves the queue.
    void suspendCurrent();

private:
    using CardKey = QPair<QString, int>;  // word and direction
    static CardKey keyOf(const Card& card) { return {card.word, int(card.direction)}; }

    void drawChoices(Card& card) const;
    int wordNumber(const QString& word) const;

    LearnerStore* m_store;
    QList<RangeRecord> m_ranges;
    QList<WordRecord> m_words;
    ReviewContent m_content;
    Clock m_clock;
    ReviewQueue m_queue;
    std::optional<Card> m_current;
    std::optional<Card> m_lastRated;
    int m_dueCount = 0;
    std::optional<QStringList> m_listWords;
    QSet<CardKey> m_listDone;
    QList<CardKey> m_listAgain;  // in the order they were missed
    QList<CardKey> m_listAgainBeforeLast;  // as it was before m_lastRated's rating
};
