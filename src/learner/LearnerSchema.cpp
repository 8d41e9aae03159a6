#include "learner/LearnerSchema.h"

#include "learner/SqliteDatabase.h"

#include <QByteArray>

#include <iterator>

namespace {

// migrations[i] takes a store from version i to version i + 1. Published
// steps are never edited; a change of the tables is a new step.
const char* const migrations[] = {
    // 0 -> 1: cards, their review log and the learner's settings.
    R"sql(
    CREATE TABLE cards (
        id          INTEGER PRIMARY KEY,
        word        TEXT    NOT NULL,
        direction   INTEGER NOT NULL CHECK (direction IN (0, 1)),
        state       INTEGER NOT NULL DEFAULT 0,
        step        INTEGER NOT NULL DEFAULT 0,
        stability   REAL    NOT NULL DEFAULT 0,
        difficulty  REAL    NOT NULL DEFAULT 0,
        due         INTEGER NOT NULL DEFAULT 0,
        last_review INTEGER,
        reps        INTEGER NOT NULL DEFAULT 0,
        lapses      INTEGER NOT NULL DEFAULT 0,
        suspended   INTEGER NOT NULL DEFAULT 0,
        UNIQUE (word, direction)
    );
    CREATE INDEX cards_by_due ON cards (state, due) WHERE suspended = 0;
    CREATE TABLE review_log (
        id          INTEGER PRIMARY KEY,
        card_id     INTEGER NOT NULL REFERENCES cards (id),
        reviewed_at INTEGER NOT NULL,
        rating      INTEGER NOT NULL CHECK (rating BETWEEN 1 AND 4),
        source      INTEGER NOT NULL,
        prior_state INTEGER NOT NULL
    );
    CREATE INDEX review_log_by_time ON review_log (reviewed_at);
    CREATE TABLE settings (
        key   TEXT PRIMARY KEY,
        value TEXT NOT NULL
    );
    )sql",
    // 1 -> 2: the learner's word lists and every finished Test.
    R"sql(
    CREATE TABLE lists (
        id         INTEGER PRIMARY KEY,
        name       TEXT    NOT NULL,
        name_key   TEXT    NOT NULL UNIQUE,
        built_in   INTEGER NOT NULL DEFAULT 0,
        created_at INTEGER NOT NULL
    );
    INSERT INTO lists (name, name_key, built_in, created_at)
        VALUES ('Favourites', 'favourites', 1, 0);
    CREATE TABLE list_words (
        list_id  INTEGER NOT NULL REFERENCES lists (id) ON DELETE CASCADE,
        word     TEXT    NOT NULL,
        position INTEGER NOT NULL,
        added_at INTEGER NOT NULL,
        PRIMARY KEY (list_id, word)
    ) WITHOUT ROWID;
    CREATE INDEX list_words_by_word ON list_words (word);
    CREATE TABLE test_results (
        id            INTEGER PRIMARY KEY,
        category      TEXT    NOT NULL,
        finished_at   INTEGER NOT NULL,
        right_answers INTEGER NOT NULL,
        questions     INTEGER NOT NULL,
        percentage    REAL    NOT NULL,
        seconds       REAL    NOT NULL
    );
    CREATE INDEX test_results_by_category ON test_results (category, finished_at);
    )sql",
};

} // namespace

namespace LearnerSchema {

// A new script without a higher CurrentVersion, or the reverse, fails to compile.
static_assert(std::size(migrations) == CurrentVersion);

int version(SqliteDatabase& db)
{
    // user_version is an integer kept in the database file's header.
    return int(db.queryInteger("PRAGMA user_version"));
}

// Example: a store at version 0 gets script 0 and version 1, then script 1 and version 2, in two
// transactions; a store at or above CurrentVersion is left as it is.
void migrate(SqliteDatabase& db)
{
    // The version is read inside each transaction: another run of the
    // program may have migrated the store meanwhile.
    while (version(db) < CurrentVersion) {
        SqliteTransaction transaction(db);
        const int from = version(db);
        // Another run of the program finished the migration between the check above and this
        // transaction.
        if (from >= CurrentVersion)
            break;
        db.execute(migrations[from]);
        db.execute(QByteArray("PRAGMA user_version = " + QByteArray::number(from + 1)).constData());
        // Committed only after both statements, so the script and its version number go into the
        // store in the same transaction.
        transaction.commit();
    }
}

} // namespace LearnerSchema
