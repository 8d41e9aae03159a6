// The record of runs: what a dead run left is removed at the next start, a
// live run's files are left alone, and the plain copies shared by runs of
// one application folder stay until the last of them ends.

#include "TempFolder.h"

#include "content/ContentFiles.h"
#include "platform/ApplicationFolder.h"
#include "platform/RunRecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {
// A runtime folder of the test's own, as XDG_RUNTIME_DIR.
class RuntimeFolder {
public:
    RuntimeFolder() : m_old(qgetenv("XDG_RUNTIME_DIR")) { qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.path())); }
    ~RuntimeFolder() { qputenv("XDG_RUNTIME_DIR", m_old); }
    QString lists() const { return m_dir.path() + QStringLiteral("/velorin-oruk-pro/"); }

private:
    QTemporaryDir m_dir;
    QByteArray m_old;
};

QByteArray startTimeOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2).split(' ').value(19);
}

// Writes the list of another run, as that run would have written it.
void writeList(const QString& folder, qint64 pid, const QByteArray& started, const QString& appFolder,
               const QStringList& files)
{
    QDir().mkpath(folder);
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    QFile list(folder + QStringLiteral("run-%1.list").arg(pid));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("pid " + QByteArray::number(pid) + "\nstarted " + started + "\nfolder " + QFile::encodeName(appFolder) + '\n');
    for (const QString& file : files)
        list.write("file " + QFile::encodeName(file) + '\n');
}

QStringList makeFiles(const TempFolder& folder, const QStringList& names)
{
    QStringList paths;
    for (const QString& name : names)
        paths.append(folder.write(name, "plain"));
    return paths;
}
}

TEST(RunRecords, AStartRemovesWhatADeadRunLeftButNotWhatALiveRunUses)
{
    TempFolder folder;
    RuntimeFolder runtime;
    // Temporary files of a dead run and of a live one, a file of the dead
    // run's list that is not ours to delete, and the shared plain copies.
    const QStringList deadFiles = makeFiles(folder, {QStringLiteral("OrukAAAAA.tmp"), QStringLiteral("OrukAAAAA.mpg")});
    const QStringList liveFiles = makeFiles(folder, {QStringLiteral("OrukBBBBB.tmp"), QStringLiteral("OrukBBBBB.mpg")});
    const QString foreign = folder.write(QStringLiteral("notes.txt"), "mine");
    folder.write(QStringLiteral("treestruct.dat"), "plain tree");
    folder.write(QStringLiteral("images/btnTips.jpg"), "plain picture");

    QProcess live;
    live.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(live.waitForStarted());
    writeList(runtime.lists(), 999999, "1", folder.path(), deadFiles + QStringList{foreign});
    writeList(runtime.lists(), live.processId(), startTimeOf(live.processId()), QStringLiteral("/elsewhere/"), liveFiles);

    int sharedRemovals = 0;
    beginRunRecord(folder.path(), [&sharedRemovals] {
        ++sharedRemovals;
        deleteSharedPlainCopies();
    });
    for (const QString& file : deadFiles)
        EXPECT_FALSE(QFileInfo::exists(file)) << qPrintable(file);
    for (const QString& file : liveFiles)
        EXPECT_TRUE(QFileInfo::exists(file)) << qPrintable(file);
    EXPECT_TRUE(QFileInfo::exists(foreign));
    EXPECT_EQ(sharedRemovals, 1);
    EXPECT_FALSE(folder.exists(QStringLiteral("treestruct.dat")));
    EXPECT_FALSE(folder.exists(QStringLiteral("images/btnTips.jpg")));
    EXPECT_FALSE(QFileInfo::exists(runtime.lists() + QStringLiteral("run-999999.list")));
    EXPECT_TRUE(QFileInfo::exists(runtime.lists() + QStringLiteral("run-%1.list").arg(live.processId())));
    EXPECT_EQ(QFileInfo(runtime.lists()).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);

    endRunRecord({});
    live.kill();
    live.waitForFinished();
}

TEST(RunRecords, SharedPlainCopiesStayUntilTheLastRunOfTheFolderEnds)
{
    TempFolder folder;
    RuntimeFolder runtime;
    beginRunRecord(folder.path(), {});
    const QString ours = folder.write(QStringLiteral("OrukCCCCC.mpg"), "plain clip");
    recordTemporaryFiles({ours});
    folder.write(QStringLiteral("VData.dat"), "plain table");
    folder.write(QStringLiteral("images/btnTest.jpg"), "plain picture");

    // Another run of the same folder, alive.
    QProcess other;
    other.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(other.waitForStarted());
    writeList(runtime.lists(), other.processId(), startTimeOf(other.processId()), folder.path(), {});
    EXPECT_TRUE(otherRunsShareApplicationFolder());
    deletePlainTables();
    DeletePlainImages();
    int sharedRemovals = 0;
    endRunRecord([&sharedRemovals] { ++sharedRemovals; });
    EXPECT_EQ(sharedRemovals, 0);
    EXPECT_FALSE(QFileInfo::exists(ours)) << "a run removes its own temporary files";
    EXPECT_TRUE(folder.exists(QStringLiteral("VData.dat")));
    EXPECT_TRUE(folder.exists(QStringLiteral("images/btnTest.jpg")));

    // The other run ends; the next run to end is the last one.
    other.kill();
    other.waitForFinished();
    beginRunRecord(folder.path(), {});
    EXPECT_FALSE(otherRunsShareApplicationFolder());
    endRunRecord([&sharedRemovals] {
        ++sharedRemovals;
        deleteSharedPlainCopies();
    });
    EXPECT_EQ(sharedRemovals, 1);
    EXPECT_FALSE(folder.exists(QStringLiteral("VData.dat")));
    EXPECT_FALSE(folder.exists(QStringLiteral("images/btnTest.jpg")));
}
