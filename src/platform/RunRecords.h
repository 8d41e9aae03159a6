#pragma once
// The record of the program's runs on this machine, kept so that no plain
// copy outlives a run that died (a crash, SIGKILL, a power cut) and so that
// runs that share a working folder (ApplicationFolder.h) leave each other's files alone.
//
// Each run keeps a small list of its own, "run-PID.list", in the user's
// runtime folder ($XDG_RUNTIME_DIR/velorin-oruk-pro, or, when that is unset,
// "velorin-oruk-pro-UID" with mode 0700 under the temporary folder, or, when
// someone else holds that name, $XDG_CACHE_HOME/velorin-oruk-pro/runs): its
// process id and start time, its working folder (ApplicationFolder.h), then
// every temporary file it has made, one a line. A list whose process no longer runs belongs to a run
// that died. Changes to the lists are made under a lock file in that folder.
//
// QtCore and POSIX only: the exit path (endRunRecord) runs no events and may
// be called from an exit handler.

#include <QString>
#include <QStringList>

#include <functional>

using RemoveSharedCopiesFunction = std::function<void()>;

// Starts this run's list. First clears what dead runs left: each dead run's
// listed temporary files, and, through `removeSharedCopies`, the plain copies
// in this working folder when a dead run used it and no live run does.
// Throws AppError when the folder of the lists cannot be made private.
void beginRunRecord(const QString& applicationFolder, const RemoveSharedCopiesFunction& removeSharedCopies);

// Adds temporary files to this run's list; does nothing before beginRunRecord.
void recordTemporaryFiles(const QStringList& fileNames);

// True when another live run uses this run's working folder (false
// before beginRunRecord).
bool otherRunsShareApplicationFolder();

// Ends this run's list: deletes the temporary files on it, then, when no
// other live run uses the working folder, calls `removeSharedCopies`.
// Does nothing when no record is open, so it may run more than once.
void endRunRecord(const RemoveSharedCopiesFunction& removeSharedCopies);

// The folder of the lists (made on first use).
QString runRecordFolder();
