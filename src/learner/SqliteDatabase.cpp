/*
 * Wraps SQLite's C calls so that each failing result code becomes a SqliteError naming the file. A
 * SqliteDatabase owns the connection. SqliteStatement holds a pointer to it and reports failures
 * through it, so the database must outlive its statements. SqliteTransaction brackets statements
 * with BEGIN IMMEDIATE and COMMIT and rolls back on destruction when commit was not reached.
 */
#include "learner/SqliteDatabase.h"

#include <QFile>

#include <sqlite3.h>

SqliteError::SqliteError(const QString& message, int code)
    : AppError(message, (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB ? ErrorKind::Corrupted
                                                                                         : ErrorKind::InputOutput)
    , m_code(code & 0xff)
{
}

SqliteDatabase::SqliteDatabase(const QString& path, Mode mode)
    : m_path(path)
{
    // Opening read-only never creates the file. NOMUTEX drops SQLite's per-connection locking, so
    // a connection must be used by one thread at a time.
    const int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int code = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        // A failed open can still return a handle that holds the message, so the handle is closed
        // and cleared before throwing; the destructor does not run for a constructor that threw.
        const QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(code));
        sqlite3_close(m_db);
        m_db = nullptr;
        throw SqliteError(QStringLiteral("Cannot open the database \"%1\". %2").arg(path, message), code);
    }
    // From here on, result codes carry the extended part that SqliteError masks off.
    sqlite3_extended_result_codes(m_db, 1);
}

SqliteDatabase::~SqliteDatabase()
{
    // close_v2 keeps the connection alive until statements still open are finalized, instead of
    // failing.
    sqlite3_close_v2(m_db);
}

void SqliteDatabase::fail(int code, const QString& what) const
{
    // errmsg describes the connection's latest failure, so it is read before any other call on the
    // connection.
    const QString detail = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(code));
    throw SqliteError(QStringLiteral("%1 in the database \"%2\": %3").arg(what, m_path, detail), code);
}

void SqliteDatabase::execute(const char* sql)
{
    char* error = nullptr;
    const int code = sqlite3_exec(m_db, sql, nullptr, nullptr, &error);
    if (code != SQLITE_OK) {
        // sqlite3_exec allocates its message, so it is copied into the QString and then freed;
        // without a message, the generic text for the code is used.
        const QString detail = QString::fromUtf8(error ? error : sqlite3_errstr(code));
        sqlite3_free(error);
        throw SqliteError(QStringLiteral("Cannot change the database \"%1\": %2").arg(m_path, detail), code);
    }
}

SqliteStatement SqliteDatabase::prepare(const char* sql)
{
    return SqliteStatement(*this, sql);
}

qint64 SqliteDatabase::queryInteger(const char* sql)
{
    SqliteStatement statement(*this, sql);
    // A query with no row gives 0, the same as a real 0.
    return statement.step() ? statement.integer(0) : 0;
}

QString SqliteDatabase::queryText(const char* sql)
{
    SqliteStatement statement(*this, sql);
    // A query with no row gives a null QString.
    return statement.step() ? statement.text(0) : QString();
}

qint64 SqliteDatabase::lastInsertId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

int SqliteDatabase::changes() const
{
    return sqlite3_changes(m_db);
}

void SqliteDatabase::backupTo(const QString& target)
{
    QFile::remove(target);
    SqliteDatabase copy(target);
    sqlite3_backup* backup = sqlite3_backup_init(copy.m_db, "main", m_db, "main");
    // A failed init leaves its error on the destination connection, which is why copy reports it.
    if (!backup)
        copy.fail(sqlite3_errcode(copy.m_db), QStringLiteral("Cannot back up"));
    // -1 copies every page in one step. finish runs before either result is checked so that the
    // backup object is always released; a step error is reported first.
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE)
        copy.fail(stepped, QStringLiteral("Cannot back up"));
    if (finished != SQLITE_OK)
        copy.fail(finished, QStringLiteral("Cannot back up"));
}

SqliteStatement::SqliteStatement(SqliteDatabase& db, const char* sql)
    : m_db(&db)
{
    // -1 makes SQLite read the SQL up to its terminating NUL.
    const int code = sqlite3_prepare_v2(db.handle(), sql, -1, &m_statement, nullptr);
    if (code != SQLITE_OK)
        db.fail(code, QStringLiteral("Cannot read or write"));
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : m_db(other.m_db)
    , m_statement(other.m_statement)
{
    // The moved-from statement keeps a null handle, which sqlite3_finalize ignores, so the
    // statement is finalized once.
    other.m_statement = nullptr;
}

SqliteStatement& SqliteStatement::bind(int index, qint64 value)
{
    const int code = sqlite3_bind_int64(m_statement, index, value);
    if (code != SQLITE_OK)
        m_db->fail(code, QStringLiteral("Cannot read or write"));
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, double value)
{
    const int code = sqlite3_bind_double(m_statement, index, value);
    if (code != SQLITE_OK)
        m_db->fail(code, QStringLiteral("Cannot read or write"));
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, because utf8 is destroyed when bind returns.
    const int code = sqlite3_bind_text(m_statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    if (code != SQLITE_OK)
        m_db->fail(code, QStringLiteral("Cannot read or write"));
    return *this;
}

SqliteStatement& SqliteStatement::bindNull(int index)
{
    const int code = sqlite3_bind_null(m_statement, index);
    if (code != SQLITE_OK)
        m_db->fail(code, QStringLiteral("Cannot read or write"));
    return *this;
}

bool SqliteStatement::step()
{
    const int code = sqlite3_step(m_statement);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    // Reset before throwing so that the statement can be stepped again after the error is handled.
    sqlite3_reset(m_statement);
    m_db->fail(code, QStringLiteral("Cannot read or write"));
}

void SqliteStatement::run()
{
    while (step()) {
    }
    // reset also clears the bindings, so running again needs every parameter bound anew.
    reset();
}

void SqliteStatement::reset()
{
    sqlite3_reset(m_statement);
    // Cleared parameters read as NULL rather than keeping the previous run's values.
    sqlite3_clear_bindings(m_statement);
}

qint64 SqliteStatement::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

double SqliteStatement::real(int column) const
{
    return sqlite3_column_double(m_statement, column);
}

QString SqliteStatement::text(int column) const
{
    // column_text comes before column_bytes so that the count is of the UTF-8 text; a NULL column
    // gives a null pointer and 0 bytes, so an empty string.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return QString::fromUtf8(bytes, sqlite3_column_bytes(m_statement, column));
}

bool SqliteStatement::isNull(int column) const
{
    // This is meaningful only before the column is read as another type, since reading it that way
    // can convert the stored value.
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

SqliteTransaction::SqliteTransaction(SqliteDatabase& db)
    : m_db(db)
{
    m_db.execute("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction()
{
    // A destructor must not throw, so the rollback's result is not checked.
    if (m_open)
        sqlite3_exec(m_db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteTransaction::commit()
{
    m_db.execute("COMMIT");
    // This is set only after COMMIT succeeds; if COMMIT throws, the destructor still rolls back.
    m_open = false;
}
