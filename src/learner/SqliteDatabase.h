#pragma once
// A small RAII wrapper of SQLite's C interface: a connection, its prepared
// statements and transactions. Every failure throws SqliteError carrying
// SQLite's result code and message, with the database file named.

#include "platform/AppError.h"

#include <QByteArray>
#include <QString>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

class SqliteError : public AppError {
public:
    SqliteError(const QString& message, int code);
    int code() const { return m_code; }          // the primary result code (SQLITE_CORRUPT, ...)

private:
    int m_code;
};

class SqliteStatement;

class SqliteDatabase {
public:
    enum class Mode { ReadWriteCreate, ReadOnly };

    // Opens (or creates) the database file at `path`.
    SqliteDatabase(const QString& path, Mode mode = Mode::ReadWriteCreate);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    QString path() const { return m_path; }

    // Runs one or more statements that return no rows.
    void execute(const char* sql);
    SqliteStatement prepare(const char* sql);

    // A single integer, for PRAGMA and COUNT queries.
    qint64 queryInteger(const char* sql);
    QString queryText(const char* sql);

    qint64 lastInsertId() const;
    int changes() const;

    // Copies the whole database to a new file at `target` through the
    // online backup interface, replacing the file.
    void backupTo(const QString& target);

    sqlite3* handle() const { return m_db; }
    [[noreturn]] void fail(int code, const QString& what) const;

private:
    sqlite3* m_db = nullptr;
    QString m_path;
};

// A prepared statement; bind by 1-based index, step, read columns by 0-based
// index. Reset before binding again.
class SqliteStatement {
public:
    SqliteStatement(SqliteDatabase& db, const char* sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& bind(int index, qint64 value);
    SqliteStatement& bind(int index, int value) { return bind(index, qint64(value)); }
    SqliteStatement& bind(int index, double value);
    SqliteStatement& bind(int index, const QString& value);
    SqliteStatement& bindNull(int index);

    // Advances to the next row: true while there is one.
    bool step();
    // Runs a statement that returns no rows, then resets it.
    void run();
    void reset();

    qint64 integer(int column) const;
    double real(int column) const;
    QString text(int column) const;
    bool isNull(int column) const;

private:
    SqliteDatabase* m_db;
    sqlite3_stmt* m_statement = nullptr;
};

// Begins an IMMEDIATE transaction (taking the write lock at once, so a busy
// store waits its timeout here, not half-way); rolls back unless committed.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteDatabase& db);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    void commit();

private:
    SqliteDatabase& m_db;
    bool m_open = true;
};
