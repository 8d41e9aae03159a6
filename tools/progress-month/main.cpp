// Fills a learner store with a scripted month of study, for pictures and
// trials of the Progress window: a session most evenings (two days missed),
// six new words a day in both directions, the due cards rated as a learner
// who mostly remembers would rate them, a Test every few days with rising
// marks, and two word lists. The same words give the same month.
//
//   oruk-progress-month STORE-FOLDER < words     (lines "category<TAB>word")

#include "content/HighScoreRule.h"
#include "learner/LearnerStore.h"
#include "learner/ReviewDay.h"
#include "learner/SqliteDatabase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRandomGenerator>
#include <QTextStream>

#include <cstdio>

namespace {

// Times are in milliseconds since the epoch, so a minute is 60,000.
constexpr qint64 Minute = 60'000;
constexpr int Days = 30;
constexpr int NewPerDay = 6;

// Review cards: Again 10%, Hard 12%, Good 70%, Easy 8%; other cards never get Hard: Again 15%,
// Good 80%, Easy 5%.
Rating ratingFor(CardState state, QRandomGenerator& random)
{
    const int roll = random.bounded(100);
    if (state == CardState::Review)
        return roll < 10 ? Rating::Again : roll < 22 ? Rating::Hard : roll < 92 ? Rating::Good : Rating::Easy;
    return roll < 15 ? Rating::Again : roll < 95 ? Rating::Good : Rating::Easy;
}

// One evening: the due cards until none is left within the session, then
// the day's new words.
int studySession(LearnerStore& store, const QStringList& words, int& nextNew, qint64 start, QRandomGenerator& random)
{
    int ratings = 0;
    qint64 now = start;
    const auto rateDue = [&] {
        // Four rounds, each followed by ten minutes, so cards that come due again during the
        // session are rated in a later round; each rating moves the clock 20 s.
        for (int round = 0; round < 4; ++round) {
            QList<DueCard> due = store.dueLearningCards(now);
            due += store.dueReviewCards(now, 200);
            for (const DueCard& card : due) {
                const CardState state = store.card(card.word, card.direction)->schedule.state;
                store.rate(card.word, card.direction, ratingFor(state, random), now);
                now += 20'000;
                ++ratings;
            }
            now += 10 * Minute;
        }
    };
    rateDue();
    // nextNew is shared across evenings, so each day continues where the last stopped and stops
    // when the words run out.
    for (int i = 0; i < NewPerDay && nextNew < words.size(); ++i, ++nextNew) {
        for (Direction direction : {Direction::SignToWord, Direction::WordToSign}) {
            // Each new word is rated in both directions, Again one time in five.
            store.rate(words[nextNew], direction, random.bounded(100) < 20 ? Rating::Again : Rating::Good, now);
            now += 30'000;
            ++ratings;
        }
    }
    rateDue();
    return ratings;
}

void addList(LearnerStore& store, const QString& name, const QStringList& words, qint64 at)
{
    SqliteDatabase& db = store.database();
    // INSERT OR IGNORE and the lower-case key make a second run keep the existing list; the words
    // look it up by that key.
    SqliteStatement make(db, "INSERT OR IGNORE INTO lists (name, name_key, created_at) VALUES (?1, lower(?1), ?2)");
    make.bind(1, name).bind(2, at).run();
    SqliteStatement add(db, R"sql(
        INSERT OR IGNORE INTO list_words (list_id, word, position, added_at)
        SELECT id, ?, ?, ? FROM lists WHERE name_key = lower(?))sql");
    for (int i = 0; i < words.size(); ++i)
        add.bind(1, words[i]).bind(2, i).bind(3, at).bind(4, name).run();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: oruk-progress-month STORE-FOLDER < words\n");
        return 2;
    }
    QStringList words;
    QStringList categories;
    QTextStream input(stdin);
    // A word or category appearing twice is kept once, in order of first appearance; lines without
    // exactly two fields or with a blank word are skipped.
    for (QString line; input.readLineInto(&line);) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != 2 || fields[1].trimmed().isEmpty())
            continue;
        if (!categories.contains(fields[0]))
            categories.append(fields[0]);
        if (!words.contains(fields[1]))
            words.append(fields[1]);
    }
    if (words.isEmpty()) {
        std::fprintf(stderr, "no words given\n");
        return 1;
    }

    try {
        LearnerStore store(QString::fromLocal8Bit(argv[1]));
        store.saveSettings({0.9, NewPerDay, 200, categories.mid(0, 4), {}});
        // A fixed seed gives the same rolls for the same words; only the dates move with today.
        QRandomGenerator random(2026);
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        const QDate today = QDateTime::fromMSecsSinceEpoch(ReviewDay::start(now)).date();
        int nextNew = 0;
        int ratings = 0;
        int tests = 0;
        // Oldest day first, back 29 down to 0; back 17 and 9 are skipped, leaving 28 sessions.
        for (int back = Days - 1; back >= 0; --back) {
            const QDate day = today.addDays(-back);
            if (back == 17 || back == 9)
                continue;  // days off
            const qint64 dayStart = ReviewDay::start(QDateTime(day, QTime(12, 0)).toMSecsSinceEpoch());
            // Today's session is placed halfway between dayStart and the current time instead of
            // at 19:30.
            const qint64 evening = back == 0 ? dayStart + (now - dayStart) / 2 : QDateTime(day, QTime(19, 30)).toMSecsSinceEpoch();
            ratings += studySession(store, words, nextNew, evening, random);
            // back 28, 25, ... 1: ten Tests, none of them on a day off.
            if (back % 3 == 1) {
                // A Test in one of the first three categories, better each time.
                const QString category = categories[(back / 3) % std::min<qsizetype>(3, categories.size())].toUpper();
                const int asked = 10;
                // back 28 gives 5 or 6 of 10 right, back 1 gives 9 or 10.
                const int right = std::min(asked, 5 + (Days - back) / 6 + int(random.bounded(2)));
                // Percentage, mark "right / 10" and a time of 60 to 99 seconds, recorded 20
                // minutes before the session starts.
                store.recordTestResult({category, right * 100.0 / asked, QStringLiteral("%1 / %2").arg(right).arg(asked),
                                        60.0 + random.bounded(40)},
                                       evening - 20 * Minute);
                ++tests;
            }
        }
        addList(store, QStringLiteral("Favourites"), words.mid(2, 8), now);
        // The last 18 new words: the final three sessions at six a day.
        addList(store, QStringLiteral("This week's class"), words.mid(nextNew - 18, 18), now);
        addList(store, QStringLiteral("Family words"), words.mid(words.size() / 3, 12), now);
        std::printf("%d ratings of %d words over %d days, %d tests\n", ratings, nextNew, Days, tests);
    } catch (const AppError& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
    return 0;
}
