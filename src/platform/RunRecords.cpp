/*
 * Keeps one list file per running process in a private folder and uses those lists to delete the
 * temporary files of runs that ended without cleaning up. beginRunRecord must come first: under
 * the folder lock it sweeps the dead lists, then writes this run's header. recordTemporaryFiles
 * appends to both the list and the in-memory copy held by thisRun, and endRunRecord deletes this
 * run's files and its list. A run counts as alive only when a process with its id exists and has
 * the same start time. The shared-copies callback runs only when no other live run uses the same
 * working folder.
 */
#include "platform/RunRecords.h"

#include "platform/AppError.h"
#include "platform/FileErrors.h"
#include "platform/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <unistd.h>

namespace {
const QString kListPattern = QStringLiteral("run-*.list");
// Only files named like our temporary files are ever deleted from a list.
const QString kTemporaryPrefix = QStringLiteral("Oruk");

// One list as read from disk; readList discards it when the pid is not positive or the start time
// is missing.
struct RunList {
    qint64 pid = 0;
    QByteArray started;
    QString applicationFolder;
    QStringList files;
};

// This process's own record; `open` makes each public function act only between begin and end.
struct ThisRun {
    bool open = false;
    QString applicationFolder;
    QString listPath;
    QStringList files;
};

// A function-local static, so the record exists on first use, whatever the order of static
// initialisation.
ThisRun& thisRun()
{
    static ThisRun run;
    return run;
}

// Field 22 of /proc/PID/stat: when the process started, in clock ticks since
// boot. Together with the id it names one process, even after the id is
// reused. Empty when no such process runs.
QByteArray processStartTime(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // A process that has exited has no stat file, which gives an empty time and makes its run
    // count as dead.
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    // The command name (field 2) stands in parentheses and may hold blanks.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return {};
    // The fields after the name begin two bytes past the parenthesis with field 3, so index 19 of
    // the split is field 22; value(19) yields an empty array when the line is shorter.
    return line.mid(close + 2).split(' ').value(19);
}

bool isAlive(const RunList& run)
{
    const QByteArray started = processStartTime(run.pid);
    // A process that now has the same id but another start time leaves the list dead.
    return !started.isEmpty() && started == run.started;
}

std::optional<RunList> readList(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    RunList run;
    // Each line is a key, one blank and a value; unknown keys and empty lines are skipped, and
    // "file" may repeat.
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const qsizetype blank = line.indexOf(' ');
        const QByteArray key = line.left(blank);
        const QByteArray value = blank < 0 ? QByteArray() : line.mid(blank + 1);
        if (key == "pid")
            run.pid = value.toLongLong();
        else if (key == "started")
            run.started = value;
        else if (key == "folder")
            run.applicationFolder = QFile::decodeName(value);
        else if (key == "file")
            run.files.append(QFile::decodeName(value));
    }
    // A list missing its pid or start time counts as unreadable, so readLists treats it as dead
    // and beginRunRecord deletes it.
    if (run.pid <= 0 || run.started.isEmpty())
        return std::nullopt;
    return run;
}

// A list whose run has ended, or that cannot be read (no run).
struct DeadList {
    QString path;
    std::optional<RunList> run;
};

// Splits the lists in `folder` into live runs, which are returned, and dead or unreadable ones,
// which are appended to deadLists when it is given. Each caller holds ListsLock while this reads.
QList<RunList> readLists(const QString& folder, QList<DeadList>* deadLists)
{
    QList<RunList> live;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({kListPattern}, QDir::Files)) {
        const QString path = dir.filePath(name);
        std::optional<RunList> run = readList(path);
        if (run && isAlive(*run))
            live.append(*run);
        else if (deadLists)
            deadLists->append({path, std::move(run)});
    }
    return live;
}

void removeTemporaryFiles(const QStringList& files)
{
    for (const QString& file : files) {
        // Only the file name is tested, not the folder it lies in.
        if (QFileInfo(file).fileName().startsWith(kTemporaryPrefix))
            QFile::remove(file);
    }
}

bool otherLiveRunUses(const QList<RunList>& live, const QString& applicationFolder)
{
    // This process is skipped by its id, so its own live list never counts as another run.
    const qint64 self = ::getpid();
    for (const RunList& run : live) {
        if (run.pid != self && run.applicationFolder == applicationFolder)
            return true;
    }
    return false;
}

// Holds the lock file of the lists' folder for the life of the object. Runs
// take it briefly, to start, to end and to look at each other.
class ListsLock {
public:
    // O_CREAT makes the lock file on first use, and flock waits until other runs release theirs.
    // When open fails, m_fd stays negative and no lock is taken or released.
    explicit ListsLock(const QString& folder)
        : m_fd(::open(QFile::encodeName(folder + QStringLiteral("/lock")).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        if (m_fd >= 0)
            ::flock(m_fd, LOCK_EX);
    }
    ~ListsLock()
    {
        // Closing the descriptor releases the flock.
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ListsLock(const ListsLock&) = delete;
    ListsLock& operator=(const ListsLock&) = delete;

private:
    int m_fd;
};

void appendLines(const QString& path, const QByteArray& lines)
{
    QFile file(path);
    // Append mode keeps the earlier lines, and the permissions give a new file read and write for
    // its owner only. When the file cannot be opened, nothing is written and no error is raised.
    if (file.open(QIODevice::WriteOnly | QIODevice::Append, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        file.write(lines);
}
}

// Tries the runtime folder, then a per-user folder in the temporary folder, then one under the
// user's cache folder. The first and last throw when the folder cannot be made private, while the
// middle one falls through to the next.
QString runRecordFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir()) {
        const QString folder = runtime + QStringLiteral("/velorin-oruk-pro");
        requirePrivateFolder(folder);
        return folder;
    }
    // Anyone may make this name first in the shared temporary folder; a
    // folder there that is not ours and private is left alone.
    const QString shared = QDir::tempPath() + QStringLiteral("/velorin-oruk-pro-%1").arg(::geteuid());
    if (makePrivateFolder(shared))
        return shared;
    const QString own = userCacheFolder() + QStringLiteral("/velorin-oruk-pro/runs");
    requirePrivateFolder(own);
    return own;
}

void beginRunRecord(const QString& applicationFolder, const RemoveSharedCopiesFunction& removeSharedCopies)
{
    ThisRun& run = thisRun();
    // A second call while a record is open does nothing, so the sweep of dead runs happens once
    // per run.
    if (run.open)
        return;
    const QString folder = runRecordFolder();
    // The lock covers both the sweep and the writing of this run's header, so another run starting
    // at the same moment sees this list either complete or not at all.
    ListsLock lock(folder);

    QList<DeadList> deadLists;
    const QList<RunList> live = readLists(folder, &deadLists);
    bool deadRunUsedThisFolder = false;
    for (const DeadList& dead : std::as_const(deadLists)) {
        if (dead.run) {
            removeTemporaryFiles(dead.run->files);
            // One dead run on the same working folder is enough to ask for the shared copies to
            // go.
            deadRunUsedThisFolder |= dead.run->applicationFolder == applicationFolder;
        }
        // Unreadable lists, which have no run, are deleted as well.
        QFile::remove(dead.path);
    }
    // This run has no list yet and its id is skipped anyway, so only other live runs can prevent
    // the removal.
    if (deadRunUsedThisFolder && !otherLiveRunUses(live, applicationFolder) && removeSharedCopies)
        removeSharedCopies();

    const qint64 self = ::getpid();
    run.applicationFolder = applicationFolder;
    run.listPath = QStringLiteral("%1/run-%2.list").arg(folder).arg(self);
    run.files.clear();
    // A list left by an earlier process with the same id goes first, since appendLines would
    // otherwise add to it.
    QFile::remove(run.listPath);
    // Header lines "pid", "started" and "folder", one each, are the keys readList reads back.
    appendLines(run.listPath, "pid " + QByteArray::number(self) + "\nstarted " + processStartTime(self) + "\nfolder "
                                  + QFile::encodeName(applicationFolder) + '\n');
    run.open = true;
}

void recordTemporaryFiles(const QStringList& fileNames)
{
    ThisRun& run = thisRun();
    // Before beginRunRecord, or with nothing to add, neither the file nor the in-memory copy
    // changes.
    if (!run.open || fileNames.isEmpty())
        return;
    QByteArray lines;
    for (const QString& name : fileNames)
        lines += "file " + QFile::encodeName(name) + '\n';
    appendLines(run.listPath, lines);
    run.files += fileNames;
}

bool otherRunsShareApplicationFolder()
{
    const ThisRun& run = thisRun();
    if (!run.open)
        return false;
    // The lists' folder is taken from this run's list path rather than computed again.
    const QString folder = QFileInfo(run.listPath).absolutePath();
    ListsLock lock(folder);
    // With no list passed for dead runs, dead lists stay in place; only beginRunRecord deletes
    // them.
    return otherLiveRunUses(readLists(folder, nullptr), run.applicationFolder);
}

void endRunRecord(const RemoveSharedCopiesFunction& removeSharedCopies)
{
    ThisRun& run = thisRun();
    if (!run.open)
        return;
    // `open` is cleared first, so a later call, for example from an exit handler after a normal
    // end, returns at once.
    run.open = false;
    const QString folder = QFileInfo(run.listPath).absolutePath();
    ListsLock lock(folder);
    removeTemporaryFiles(run.files);
    QFile::remove(run.listPath);
    // This run's list is already gone and its id is skipped, so only other live runs on the same
    // folder can hold back the callback.
    if (!otherLiveRunUses(readLists(folder, nullptr), run.applicationFolder) && removeSharedCopies)
        removeSharedCopies();
}
