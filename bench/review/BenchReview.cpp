// The learner store at the size of a year's steady study: 10,000 words in
// both directions and 200,000 ratings in the log. Measures opening the store
// (with its integrity check), building the day's queue, committing one
// rating, opening the Progress window (its figures and its first paint,
// offscreen) and reading a 1,000-word list as the Lists view shows it; prints
// the medians and their ratio to the targets.
//
//   build/bench/bench_review
//   build/bench/bench_review --fill FOLDER   (only writes such a store there,
//                                             for the start-up bench)

#include "learner/LearnerStore.h"
#include "learner/ReviewContent.h"
#include "learner/ReviewQueue.h"
#include "learner/SqliteDatabase.h"
#include "learner/WordLists.h"
#include "sections/ProgressWindow.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int Words = 10'000;
constexpr int LogRows = 200'000;
constexpr int Runs = 15;
constexpr qint64 Day = FsrsScheduler::MillisecondsPerDay;

QString wordName(int i)
{
    return QStringLiteral("word %1").arg(i);
}

// Every card rated LogRows / (2 * Words) times over the past year, scheduled
// by FSRS, written straight into the tables in one transaction.
void fillStore(const QString& folder, qint64 now)
{
    {
        LearnerStore create(folder);
    }
    SqliteDatabase db(folder + QStringLiteral("/learner.sqlite"));
    db.execute("PRAGMA journal_mode = WAL");
    SqliteTransaction transaction(db);
    SqliteStatement card(db, R"sql(
        INSERT INTO cards (id, word, direction, state, step, stability, difficulty, due, last_review, reps, lapses)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))sql");
    SqliteStatement log(db, R"sql(
        INSERT INTO review_log (card_id, reviewed_at, rating, source, prior_state) VALUES (?, ?, ?, 0, ?))sql");
    const FsrsScheduler scheduler;
    QRandomGenerator random(42);
    const int perCard = LogRows / (2 * Words);
    qint64 id = 0;
    int logged = 0;
    for (int w = 0; w < Words; ++w) {
        for (int direction = 0; direction < 2; ++direction) {
            ++id;
            CardSchedule state;
            qint64 time = now - 365 * Day + qint64(random.bounded(200)) * Day + random.bounded(int(Day));
            for (int r = 0; r < perCard && logged < LogRows; ++r, ++logged) {
                const int roll = random.bounded(100);
                const Rating rating = roll < 12 ? Rating::Again : roll < 25 ? Rating::Hard : roll < 90 ? Rating::Good
                                                                                                       : Rating::Easy;
                const CardSchedule next = scheduler.next(state, time, rating, quint64(id) * 31 + r);
                log.bind(1, id).bind(2, time).bind(3, int(rating)).bind(4, int(state.state)).run();
                state = next;
                time = std::max(time + 60'000, state.due + qint64(random.bounded(3)) * Day);
                if (time > now)
                    break;
            }
            card.bind(1, id).bind(2, wordName(w)).bind(3, direction).bind(4, int(state.state)).bind(5, state.step);
            card.bind(6, state.stability).bind(7, state.difficulty).bind(8, state.due).bind(9, state.lastReview);
            card.bind(10, state.reps).bind(11, state.lapses).run();
        }
    }
    // Top up the log to its full size with older ratings of the same cards.
    for (qint64 rows = db.queryInteger("SELECT COUNT(*) FROM review_log"); rows < LogRows; ++rows) {
        log.bind(1, 1 + qint64(random.bounded(2 * Words))).bind(2, now - 400 * Day - rows).bind(3, 3).bind(4, 2).run();
    }
    transaction.commit();
}

// What the Progress window shows beside the cards: a list of 1,000 words
// and a Test a day for a year.
void addListAndTests(LearnerStore& store, qint64 now)
{
    SqliteDatabase& db = store.database();
    SqliteTransaction transaction(db);
    db.execute("INSERT INTO lists (name, name_key, created_at) VALUES ('This week''s class', 'this week''s class', 0)");
    const qint64 list = db.lastInsertId();
    SqliteStatement word(db, "INSERT INTO list_words (list_id, word, position, added_at) VALUES (?, ?, ?, 0)");
    for (int w = 0; w < 1000; ++w)
        word.bind(1, list).bind(2, wordName(w * 7)).bind(3, w).run();
    SqliteStatement test(db, R"sql(
        INSERT INTO test_results (category, finished_at, right_answers, questions, percentage, seconds)
        VALUES (?, ?, ?, 20, ?, 95.5))sql");
    for (int day = 0; day < 365; ++day)
        test.bind(1, QStringLiteral("CATEGORY %1").arg(day % 12)).bind(2, now - day * Day).bind(3, 10 + day % 11)
            .bind(4, (10 + day % 11) * 5.0).run();
    transaction.commit();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Wall-clock and CPU time of each run: on a shared machine the CPU time
// shows the work when other programs hold up the wall clock.
struct Timings {
    std::vector<double> wall;
    std::vector<double> cpu;

    template <typename Work>
    void measure(Work&& work)
    {
        QElapsedTimer clock;
        const double cpuStart = threadCpuMs();
        clock.start();
        work();
        wall.push_back(clock.nsecsElapsed() / 1e6);
        cpu.push_back(threadCpuMs() - cpuStart);
    }
};

void report(const char* what, const Timings& times, double target)
{
    const double m = median(times.wall);
    std::printf("%-28s median %7.2f ms (CPU %7.2f ms)   target %6.1f ms   ratio %.2f\n", what, m, median(times.cpu),
                target, m / target);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QList<ContentWord> words;
    for (int w = 0; w < Words; ++w)
        words.append({wordName(w), QStringLiteral("Category %1").arg(w / 100)});
    const ReviewContent content(words);

    if (argc == 3 && qstrcmp(argv[1], "--fill") == 0) {
        fillStore(QString::fromLocal8Bit(argv[2]), now);
        LearnerStore(QString::fromLocal8Bit(argv[2])).saveSettings({0.9, 10, 200, content.categories(), {}});
        return 0;
    }

    QTemporaryDir folder;
    fillStore(folder.path(), now);

    Timings opens;
    for (int run = 0; run < Runs; ++run)
        opens.measure([&] { LearnerStore store(folder.path()); });

    LearnerStore store(folder.path());
    store.saveSettings({0.9, 10, 200, content.categories(), {}});
    Timings queues;
    ReviewQueue queue;
    for (int run = 0; run < Runs; ++run)
        queues.measure([&] { queue = buildReviewQueue(store, content, now); });
    const qint64 logRows = store.logRowCount();

    Timings ratings;
    for (int run = 0; run < 3 * Runs && run < queue.entries.size(); ++run) {
        const QueueEntry& entry = queue.entries[run];
        ratings.measure([&] { store.rate(entry.word, entry.direction, Rating::Good, now + run); });
    }

    addListAndTests(store, now);
    Timings progress;
    for (int run = 0; run < Runs; ++run) {
        progress.measure([&] {
            ProgressWindow window(store, content, now);
            window.show();
            QApplication::processEvents();  // the first paint
        });
    }

    // The Lists view reads the lists with their counts and the chosen list's words.
    WordLists lists(store);
    const qint64 thousand = lists.find(QStringLiteral("This week's class"))->id;
    Timings listShows;
    qsizetype shown = 0;
    for (int run = 0; run < Runs; ++run)
        listShows.measure([&] { shown = lists.lists().size() + lists.words(thousand).size(); });

    std::printf("store of %d words in both directions, %lld log rows, %.1f MB; queue of %lld cards\n", Words,
                logRows, QFileInfo(store.path()).size() / 1e6, qlonglong(queue.entries.size()));
    report("open with integrity check", opens, 100);
    report("build the day's queue", queues, 20);
    if (!ratings.wall.empty())
        report("commit one rating", ratings, 5);
    report("the Progress window opens", progress, 150);
    report("a 1,000-word list shows", listShows, 10);
    if (shown != 1002)
        std::printf("the list read %lld rows instead of 1,002\n", qlonglong(shown));
    return 0;
}
