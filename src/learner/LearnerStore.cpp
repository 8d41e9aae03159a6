/*
 * Implements the store's reads and writes over the SQLite tables cards, review_log, settings and
 * test_results. Every card write goes through writeCard's upsert, which is keyed on word and
 * direction. rate, setSuspended and undoLastRating each do their reads and writes in one
 * transaction and update the in-memory word sets through noteCard only after the commit. Settings
 * are parsed on construction and after each save, and each time m_scheduler is rebuilt with the
 * retention. m_undo holds the log row id and the card as it was before the last Review rating;
 * every other call that changes a card clears it.
 */
#include "learner/LearnerStore.h"

#include "content/HighScoreRule.h"
#include "learner/SqliteDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Column order matters: readCard reads these by position, so a column added here must be read at
// the matching index there.
constexpr const char* CardColumns =
    "id, word, direction, state, step, stability, difficulty, due, last_review, reps, lapses, suspended";

// Builds a card from a row selected with CardColumns. The state is clamped into 0..3, so an
// out-of-range stored value reads as the nearest known state. A NULL last_review becomes
// NeverReviewed, the inverse of bindLastReview.
StoredCard readCard(const SqliteStatement& row)
{
    StoredCard card;
    card.id = row.integer(0);
    card.word = row.text(1);
    card.direction = Direction(row.integer(2));
    card.schedule.state = CardState(std::clamp<qint64>(row.integer(3), 0, 3));
    card.schedule.step = int(row.integer(4));
    card.schedule.stability = row.real(5);
    card.schedule.difficulty = row.real(6);
    card.schedule.due = row.integer(7);
    card.schedule.lastReview = row.isNull(8) ? NeverReviewed : row.integer(8);
    card.schedule.reps = int(row.integer(9));
    card.schedule.lapses = int(row.integer(10));
    card.suspended = row.integer(11) != 0;
    return card;
}

// Stores NeverReviewed as SQL NULL, so readers see a missing review rather than a sentinel number.
void bindLastReview(SqliteStatement& statement, int index, qint64 lastReview)
{
    if (lastReview == NeverReviewed)
        statement.bindNull(index);
    else
        statement.bind(index, lastReview);
}

// The same card rated at the same point of its history gets the same fuzz,
// so the interval a button shows is the one the rating gives.
quint64 fuzzSeed(const StoredCard& card)
{
    // The word's hash fills the upper bits, reps the lowest bits and direction bit 62. The seed
    // therefore changes after each rating as reps grows, and it differs between the two directions
    // of one word. For example, reps 3 and reps 4 of the same card give seeds that differ in their
    // lowest three bits (3 xor 4 = 7).
    return (quint64(qHash(card.word)) << 8) ^ quint64(card.schedule.reps) ^ (quint64(card.direction) << 62);
}

// Prefixes the shared column list. `where` is pasted in as SQL text, not bound, so it must begin
// with a clause such as WHERE.
QByteArray selectCards(const char* where)
{
    return QByteArray("SELECT ") + CardColumns + " FROM cards " + where;
}

} // namespace

// open() must run before loadSettings(), which queries m_db; either may throw, and then no store
// object exists.
LearnerStore::LearnerStore(const QString& folder, IntervalFuzz fuzz)
    : m_folder(QDir::cleanPath(folder))
    , m_fuzz(fuzz)
{
    open();
    loadSettings();
}

LearnerStore::~LearnerStore() = default;

// Swapping with an empty optional hands the notice out once: a second call returns nothing.
std::optional<AppError> LearnerStore::takeOpenNotice()
{
    std::optional<AppError> notice;
    notice.swap(m_openNotice);
    return notice;
}

// Keys that are missing or fail to parse keep the LearnerSettings defaults. Retention is clamped
// and the counts are floored at 0, the same limits saveSettings applies, so a hand-edited value
// cannot reach the scheduler out of range.
void LearnerStore::loadSettings()
{
    QHash<QString, QString> values;
    SqliteStatement rows(*m_db, "SELECT key, value FROM settings");
    while (rows.step())
        values.insert(rows.text(0), rows.text(1));

    LearnerSettings settings;
    bool ok = false;
    const double retention = values.value(QStringLiteral("desired_retention")).toDouble(&ok);
    if (ok)
        settings.desiredRetention = std::clamp(retention, FsrsScheduler::LowestRetention, FsrsScheduler::HighestRetention);
    const int perDay = values.value(QStringLiteral("new_cards_per_day")).toInt(&ok);
    if (ok)
        settings.newCardsPerDay = std::max(perDay, 0);
    const int reviews = values.value(QStringLiteral("reviews_per_day")).toInt(&ok);
    if (ok)
        settings.reviewsPerDay = std::max(reviews, 0);
    // A missing or non-array value parses to an empty array, so nothing is added; in lists,
    // entries that are not numbers are skipped.
    for (const QJsonValue& name : QJsonDocument::fromJson(values.value(QStringLiteral("categories")).toUtf8()).array())
        settings.categories.append(name.toString());
    for (const QJsonValue& id : QJsonDocument::fromJson(values.value(QStringLiteral("lists")).toUtf8()).array())
        if (id.isDouble())
            settings.lists.append(qint64(id.toDouble()));
    m_settings = settings;
    // The scheduler takes the retention only when it is built, so it is rebuilt after every load.
    m_scheduler = FsrsScheduler(m_settings.desiredRetention, m_fuzz);
}

void LearnerStore::saveSettings(const LearnerSettings& settings)
{
    LearnerSettings saved = settings;
    saved.desiredRetention = std::clamp(saved.desiredRetention, FsrsScheduler::LowestRetention, FsrsScheduler::HighestRetention);
    saved.newCardsPerDay = std::max(saved.newCardsPerDay, 0);
    saved.reviewsPerDay = std::max(saved.reviewsPerDay, 0);

    // All five keys are written in one transaction, so a reader never sees half of a save.
    // m_settings and the scheduler change only after the commit, so a throwing write leaves them
    // as before.
    SqliteTransaction transaction(*m_db);
    SqliteStatement put(*m_db, "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
    put.bind(1, QStringLiteral("desired_retention")).bind(2, QString::number(saved.desiredRetention)).run();
    put.bind(1, QStringLiteral("new_cards_per_day")).bind(2, QString::number(saved.newCardsPerDay)).run();
    put.bind(1, QStringLiteral("reviews_per_day")).bind(2, QString::number(saved.reviewsPerDay)).run();
    put.bind(1, QStringLiteral("categories"))
        .bind(2, QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(saved.categories)).toJson(QJsonDocument::Compact)))
        .run();
    QJsonArray lists;
    for (qint64 id : saved.lists)
        lists.append(id);
    put.bind(1, QStringLiteral("lists"))
        .bind(2, QString::fromUtf8(QJsonDocument(lists).toJson(QJsonDocument::Compact)))
        .run();
    transaction.commit();
    m_settings = saved;
    m_scheduler = FsrsScheduler(m_settings.desiredRetention, m_fuzz);
}

std::optional<StoredCard> LearnerStore::card(const QString& word, Direction direction) const
{
    // The ON CONFLICT upsert in writeCard needs (word, direction) to be unique, so at most one row
    // matches.
    SqliteStatement row(*m_db, selectCards("WHERE word = ? AND direction = ?").constData());
    row.bind(1, word).bind(2, int(direction));
    if (!row.step())
        return std::nullopt;
    return readCard(row);
}

// A word without a card yields a default StoredCard with id 0, which rate() uses to tell that no
// row existed yet.
StoredCard LearnerStore::cardOrNew(const QString& word, Direction direction) const
{
    if (std::optional<StoredCard> stored = card(word, direction))
        return *stored;
    StoredCard fresh;
    fresh.word = word;
    fresh.direction = direction;
    return fresh;
}

void LearnerStore::writeCard(const StoredCard& card)
{
    // An upsert keyed on (word, direction). A new card is inserted and SQLite gives it its id. An
    // existing card has every schedule field and the suspended flag overwritten. card.id itself is
    // never written.
    SqliteStatement upsert(*m_db, R"sql(
        INSERT INTO cards (word, direction, state, step, stability, difficulty, due, last_review, reps, lapses, suspended)
        VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)
        ON CONFLICT (word, direction) DO UPDATE SET
            state = ?3, step = ?4, stability = ?5, difficulty = ?6, due = ?7, last_review = ?8,
            reps = ?9, lapses = ?10, suspended = ?11)sql");
    const CardSchedule& s = card.schedule;
    upsert.bind(1, card.word).bind(2, int(card.direction)).bind(3, int(s.state)).bind(4, s.step);
    upsert.bind(5, s.stability).bind(6, s.difficulty).bind(7, s.due);
    bindLastReview(upsert, 8, s.lastReview);
    upsert.bind(9, s.reps).bind(10, s.lapses).bind(11, card.suspended ? 1 : 0);
    upsert.run();
}

StoredCard LearnerStore::rate(const QString& word, Direction direction, Rating rating, qint64 now, ReviewSource source)
{
    SqliteTransaction transaction(*m_db);
    StoredCard card = cardOrNew(word, direction);
    const StoredCard before = card;
    // The seed comes from the card before the rating, the same one preview() uses, so the interval
    // shown on a button is the one this rating stores.
    card.schedule = m_scheduler.next(before.schedule, now, rating, fuzzSeed(before));
    writeCard(card);
    // A card created by this call still has id 0 in memory. The log row needs the id SQLite
    // assigned, so it is read back inside the same transaction.
    if (card.id == 0)
        card.id = this->card(word, direction)->id;

    SqliteStatement log(*m_db, R"sql(
        INSERT INTO review_log (card_id, reviewed_at, rating, source, prior_state) VALUES (?, ?, ?, ?, ?))sql");
    // prior_state records the state before the rating; newCardsStudied and reviewsDone count by
    // it.
    log.bind(1, card.id).bind(2, now).bind(3, int(rating)).bind(4, int(source)).bind(5, int(before.schedule.state));
    log.run();
    // This is read right after the log insert and before the commit, so it is the id of the
    // review_log row just written.
    const qint64 logId = m_db->lastInsertId();
    transaction.commit();
    // The kept word sets are touched only after the commit, so a thrown write leaves them matching
    // the store.
    noteCard(word, direction, card.schedule.state != CardState::New || card.suspended);

    // Any rating replaces the undo. A Test rating leaves none, so undo never reaches back past a
    // Test answer.
    m_undo.reset();
    if (source == ReviewSource::Review)
        m_undo = Undo{logId, before};
    return card;
}

std::array<CardSchedule, 4> LearnerStore::preview(const QString& word, Direction direction, qint64 now) const
{
    const StoredCard card = cardOrNew(word, direction);
    std::array<CardSchedule, 4> outcomes;
    // Rating values 1 to 4 fill slots 0 to 3. Nothing is written, and a word with no card is
    // previewed as a new card.
    for (int rating = 1; rating <= 4; ++rating)
        outcomes[rating - 1] = m_scheduler.next(card.schedule, now, Rating(rating), fuzzSeed(card));
    return outcomes;
}

StoredCard LearnerStore::recordTestAnswer(const QString& word, bool right, qint64 now)
{
    // Routed through rate() with source Test. The log row is kept, but the rating cannot be
    // undone, and newCardsStudied and reviewsDone leave it out because they count source 0 only.
    return rate(word, Direction::SignToWord, right ? Rating::Good : Rating::Again, now, ReviewSource::Test);
}

void LearnerStore::recordTestResult(const TestResult& result, qint64 now)
{
    // The mark reads "right / asked".
    const QStringList marks = result.mark.split(QLatin1Char('/'));
    // For "7 / 10", right is 7 and questions is 10. A missing or non-numeric part reads as 0, so
    // "7" stores 7 out of 0.
    const int right = marks.value(0).trimmed().toInt();
    const int questions = marks.value(1).trimmed().toInt();
    SqliteStatement insert(*m_db, R"sql(
        INSERT INTO test_results (category, finished_at, right_answers, questions, percentage, seconds)
        VALUES (?, ?, ?, ?, ?, ?))sql");
    insert.bind(1, result.category).bind(2, now).bind(3, right).bind(4, questions);
    insert.bind(5, result.percentage).bind(6, result.seconds);
    insert.run();
}

bool LearnerStore::undoLastRating()
{
    if (!m_undo)
        return false;
    const Undo undo = *m_undo;
    // The undo is dropped before the transaction starts, so a failed or refused undo is not
    // offered again.
    m_undo.reset();

    SqliteTransaction transaction(*m_db);
    SqliteStatement remove(*m_db, "DELETE FROM review_log WHERE id = ?");
    remove.bind(1, undo.logId).run();
    // If the log row is already gone, the card is left as it is and false is returned without a
    // commit.
    if (m_db->changes() != 1)
        return false;
    // A card created by the rating is not deleted: the upsert turns its row back into the earlier
    // new schedule, which wordsNotNew then treats as new unless it is suspended.
    writeCard(undo.before);
    transaction.commit();
    noteCard(undo.before.word, undo.before.direction,
             undo.before.schedule.state != CardState::New || undo.before.suspended);
    return true;
}

void LearnerStore::setSuspended(const QString& word, Direction direction, bool suspended)
{
    SqliteTransaction transaction(*m_db);
    // Suspending a word with no card creates a card with the default schedule, so the flag has a
    // row to live on.
    StoredCard card = cardOrNew(word, direction);
    card.suspended = suspended;
    writeCard(card);
    transaction.commit();
    noteCard(word, direction, card.schedule.state != CardState::New || card.suspended);
    m_undo.reset();
}

void LearnerStore::resetWord(const QString& word)
{
    // One UPDATE covers both directions. Words without cards are untouched, no row is created, and
    // review_log keeps its rows.
    SqliteStatement reset(*m_db, R"sql(
        UPDATE cards SET state = 0, step = 0, stability = 0, difficulty = 0, due = 0, last_review = NULL, reps = 0,
                         lapses = 0, suspended = 0
        WHERE word = ?)sql");
    reset.bind(1, word).run();
    m_undo.reset();
    // Both directions are marked new because the UPDATE also cleared suspended.
    noteCard(word, Direction::SignToWord, false);
    noteCard(word, Direction::WordToSign, false);
}

QList<DueCard> LearnerStore::dueLearningCards(qint64 by) const
{
    // States 1 and 3 are learning and relearning. A due time equal to `by` is included here, while
    // dueReviewCards excludes a due time equal to its bound.
    SqliteStatement rows(*m_db, R"sql(
        SELECT word, direction, due FROM cards
        WHERE state IN (1, 3) AND suspended = 0 AND due <= ? ORDER BY due, id)sql");
    rows.bind(1, by);
    QList<DueCard> due;
    while (rows.step())
        due.append({rows.text(0), Direction(rows.integer(1)), rows.integer(2)});
    return due;
}

QList<DueCard> LearnerStore::dueReviewCards(qint64 before, int limit, int skip) const
{
    // Ordering by due and then id gives a stable order, so LIMIT and OFFSET page through the same
    // sequence on repeated calls.
    SqliteStatement rows(*m_db, R"sql(
        SELECT word, direction, due FROM cards
        WHERE state = 2 AND suspended = 0 AND due < ? ORDER BY due, id LIMIT ? OFFSET ?)sql");
    rows.bind(1, before).bind(2, limit).bind(3, skip);
    QList<DueCard> due;
    while (rows.step())
        due.append({rows.text(0), Direction(rows.integer(1)), rows.integer(2)});
    return due;
}

const QSet<QString>& LearnerStore::wordsNotNew(Direction direction) const
{
    const qint64 version = m_db->queryInteger("PRAGMA data_version");
    if (version != m_wordsDataVersion) {
        m_wordsNotNew = {};
        m_wordsDataVersion = version;
    }
    // Each direction is built lazily. The returned reference stays valid until the sets are next
    // dropped.
    std::optional<QSet<QString>>& kept = m_wordsNotNew[int(direction)];
    if (!kept) {
        SqliteStatement rows(*m_db, "SELECT word FROM cards WHERE direction = ? AND (state <> 0 OR suspended <> 0)");
        rows.bind(1, int(direction));
        QSet<QString> words;
        while (rows.step())
            words.insert(rows.text(0));
        kept = std::move(words);
    }
    return *kept;
}

void LearnerStore::noteCard(const QString& word, Direction direction, bool notNew)
{
    std::optional<QSet<QString>>& kept = m_wordsNotNew[int(direction)];
    // A set that was never built is left unbuilt, because it will be read whole from the table
    // when first asked for.
    if (!kept)
        return;
    if (notNew)
        kept->insert(word);
    else
        kept->remove(word);
}

void LearnerStore::forgetWordsNotNew()
{
    // Dropping both sets forces a full read on next use. database() calls this because writes
    // through the raw connection bypass noteCard.
    m_wordsNotNew = {};
}

int LearnerStore::newCardsStudied(Direction direction, qint64 from, qint64 to) const
{
    // source 0 is Review and prior_state 0 is New, so this counts Review-session ratings given
    // while the card was still new. The join supplies the direction, which review_log does not
    // hold.
    SqliteStatement count(*m_db, R"sql(
        SELECT COUNT(*) FROM review_log JOIN cards ON cards.id = review_log.card_id
        WHERE reviewed_at >= ? AND reviewed_at < ? AND source = 0 AND prior_state = 0 AND direction = ?)sql");
    count.bind(1, from).bind(2, to).bind(3, int(direction));
    return count.step() ? int(count.integer(0)) : 0;
}

int LearnerStore::reviewsDone(qint64 from, qint64 to) const
{
    // prior_state 2 is the Review state; both directions are counted together.
    SqliteStatement count(*m_db, R"sql(
        SELECT COUNT(*) FROM review_log
        WHERE reviewed_at >= ? AND reviewed_at < ? AND source = 0 AND prior_state = 2)sql");
    count.bind(1, from).bind(2, to);
    return count.step() ? int(count.integer(0)) : 0;
}

std::optional<qint64> LearnerStore::nextDue(DueKind kind) const
{
    SqliteStatement row(*m_db, kind == DueKind::Review
                                   ? "SELECT MIN(due) FROM cards WHERE state = 2 AND suspended = 0"
                                   : "SELECT MIN(due) FROM cards WHERE state IN (1, 3) AND suspended = 0");
    // MIN over no rows still returns one row holding NULL, which becomes nullopt.
    if (!row.step() || row.isNull(0))
        return std::nullopt;
    return row.integer(0);
}

qint64 LearnerStore::logRowCount() const
{
    return m_db->queryInteger("SELECT COUNT(*) FROM review_log");
}

void LearnerStore::backupTo(const QString& target)
{
    // Written whole under a temporary name, then put in place, so an earlier
    // backup is never left half-replaced.
    const QString partial = target + QStringLiteral(".partial");
    // Canonical paths resolve links and relative parts. The prefix match also catches the store's
    // own -wal and -shm files. A name that does not exist yet resolves to an empty string and is
    // let through.
    const QString live = QFileInfo(path()).canonicalFilePath();
    for (const QString& name : {target, partial}) {
        const QString resolved = QFileInfo(name).canonicalFilePath();
        if (!resolved.isEmpty() && resolved.startsWith(live))
            throw AppError(QStringLiteral("Cannot back up progress to \"%1\": that is the progress store itself. Choose "
                                          "another file.").arg(QDir::toNativeSeparators(target)),
                           ErrorKind::InputOutput);
    }
    try {
        m_db->backupTo(partial);
    } catch (const AppError& error) {
        // The partial copy is removed and the error rewrapped with the target's name, so no
        // .partial file is left behind.
        QFile::remove(partial);
        throw AppError(QStringLiteral("Cannot back up progress to \"%1\". %2").arg(QDir::toNativeSeparators(target),
                                                                                   error.message()),
                       ErrorKind::InputOutput);
    }
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) != 0) {
        // When the rename fails, the partial copy is removed and the system's error text goes into
        // the message.
        QFile::remove(partial);
        throw AppError(QStringLiteral("Cannot back up progress to \"%1\". %2")
                           .arg(QDir::toNativeSeparators(target), QString::fromLocal8Bit(std::strerror(errno))),
                       ErrorKind::InputOutput);
    }
}
