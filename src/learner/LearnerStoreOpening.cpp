// Opening the learner store: the folder, the integrity check, the schema, and
// moving a damaged store aside.

#include "learner/LearnerStore.h"

#include "learner/LearnerSchema.h"
#include "learner/SqliteDatabase.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sqlite3.h>

namespace {

// A store that cannot be used as it is and may be moved aside.
struct DamagedStore {
    QString reason;
};

bool folderIsWritable(const QString& folder)
{
    // Creating a temporary file is the test itself. The file is removed when the probe goes out of
    // scope, so nothing stays in the folder.
    QTemporaryFile probe(folder + QStringLiteral("/.write-test-XXXXXX"));
    return probe.open();
}

LearnerStoreError cannotWrite(const QString& what, const QString& reason)
{
    // Builds, without throwing, the CannotWrite error whose message names what failed and why; the
    // callers throw it.
    return LearnerStoreError(LearnerStoreError::Reason::CannotWrite,
                             QStringLiteral("Review progress cannot be saved: %1 (%2). Everything else works as usual.")
                                 .arg(what, reason));
}

std::unique_ptr<SqliteDatabase> openChecked(const QString& path)
{
    auto db = std::make_unique<SqliteDatabase>(path);
    // Set first so that every later statement waits up to five seconds for another run's writer
    // instead of failing as busy.
    db->execute("PRAGMA busy_timeout = 5000");
    const QString check = db->queryText("PRAGMA quick_check");
    // Only the first line of the check's report is kept, as the reason shown to the learner.
    if (check != QLatin1String("ok"))
        throw DamagedStore{check.section(QLatin1Char('\n'), 0, 0)};
    // The version is checked before the journal mode and the migration, so a newer store is
    // refused before anything in it changes.
    const int version = LearnerSchema::version(*db);
    if (version > LearnerSchema::CurrentVersion)
        throw LearnerStoreError(
            LearnerStoreError::Reason::NewerSchema,
            QStringLiteral("The review progress in \"%1\" was saved by a newer version of the program (store version "
                           "%2; this version reads up to %3). It was left unchanged, and review progress is not saved "
                           "in this run.")
                .arg(QDir::toNativeSeparators(path))
                .arg(version)
                .arg(LearnerSchema::CurrentVersion));
    // A store that cannot switch to WAL is reported as SQLITE_READONLY, which open() treats as
    // unwritable rather than damaged.
    if (db->queryText("PRAGMA journal_mode = WAL").compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        throw SqliteError(QStringLiteral("the store \"%1\" cannot use its write-ahead log").arg(path), SQLITE_READONLY);
    // In WAL mode NORMAL keeps every commit through a crash of the program;
    // only a power cut may lose the last ones, never the store.
    db->execute("PRAGMA synchronous = NORMAL");
    // foreign_keys is a per-connection setting, so it is set on every opening.
    db->execute("PRAGMA foreign_keys = ON");
    LearnerSchema::migrate(*db);
    return db;
}

QString asideName(const QString& path)
{
    const QString base =
        path + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    // If the name or its -wal file exists, -2, -3 and so on are appended until neither does, so
    // two stores damaged in the same second do not collide.
    for (int n = 2; QFileInfo::exists(name) || QFileInfo::exists(name + QStringLiteral("-wal")); ++n)
        name = base + QLatin1Char('-') + QString::number(n);
    return name;
}

// Renames the store and its log files; returns the new name of the store.
QString moveAside(const QString& path)
{
    const QString aside = asideName(path);
    if (!QFile::rename(path, aside))
        throw cannotWrite(QStringLiteral("the damaged store \"%1\" cannot be moved aside").arg(QDir::toNativeSeparators(path)),
                          QFile(path).errorString());
    // The log files belong to the old store: a new store must not replay them.
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFileInfo::exists(path + suffix) && !QFile::rename(path + suffix, aside + suffix))
            throw cannotWrite(QStringLiteral("\"%1\" cannot be moved aside").arg(QDir::toNativeSeparators(path + suffix)),
                              QFile(path + suffix).errorString());
    }
    return aside;
}

} // namespace

QString LearnerStore::path() const
{
    return m_folder + QLatin1Char('/') + fileName();
}

void LearnerStore::open()
{
    const QString folder = QDir::toNativeSeparators(m_folder);
    // mkpath succeeds when the folder already exists; a failure with an existing path means a file
    // stands there.
    if (!QDir().mkpath(m_folder))
        throw cannotWrite(QStringLiteral("the folder \"%1\" cannot be created").arg(folder),
                          QFileInfo::exists(m_folder) ? QStringLiteral("a file has that name")
                                                      : QStringLiteral("no permission"));

    const QString path = this->path();
    QString damage;
    try {
        m_db = openChecked(path);
        return;
    } catch (const DamagedStore& damaged) {
        damage = damaged.reason;
    } catch (const SqliteError& error) {
        const int code = error.code();
        // CANTOPEN or PERM counts as damage only when the file exists and the folder is writable.
        // Otherwise the store or its folder cannot be written, and that error is thrown without
        // moving anything.
        const bool unreadable = code == SQLITE_CORRUPT || code == SQLITE_NOTADB
            || ((code == SQLITE_CANTOPEN || code == SQLITE_PERM) && QFileInfo::exists(path) && folderIsWritable(m_folder));
        if (!unreadable) {
            if (!folderIsWritable(m_folder))
                throw cannotWrite(QStringLiteral("the folder \"%1\" cannot be written").arg(folder),
                                  QStringLiteral("read-only"));
            throw cannotWrite(QStringLiteral("the store \"%1\" cannot be written").arg(QDir::toNativeSeparators(path)),
                              error.message());
        }
        damage = QString::fromUtf8(sqlite3_errstr(code));
    }

    // The connection is closed before the rename, so no open handle still refers to the moved
    // file.
    m_db.reset();
    const QString aside = moveAside(path);
    m_openNotice = AppError(QStringLiteral("The review progress in \"%1\" could not be read (%2). It was kept as \"%3\", "
                                           "and a new, empty store was started.")
                                .arg(QDir::toNativeSeparators(path), damage, QDir::toNativeSeparators(aside)),
                            ErrorKind::Corrupted);
    // Errors from this second open are not caught: a fresh store that still fails propagates to
    // the caller.
    m_db = openChecked(path);
}
