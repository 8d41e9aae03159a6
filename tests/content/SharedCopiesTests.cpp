// Plain copies in an installed layout: made and removed only in the working
// folder, and the shared tables replaced whole while another run reads them.

#include "EncipheredBytes.h"
#include "TempFolder.h"

#include "content/ContentFiles.h"
#include "content/DecryptContentFile.h"
#include "content/RetiredLauncherCopy.h"
#include "content/SharedPlainCopy.h"
#include "platform/AppError.h"
#include "platform/ApplicationFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns a marker instead of empty bytes when the file cannot be opened, so a missing file never
// equals an expected empty content.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // Creates the parent folders first. The ASSERT below only ends this helper, so a failed open
    // is recorded as a failure while the test goes on.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList entriesOf(const QString& folder)
{
    // Hidden entries are listed too and names are sorted, so any leftover file, hidden or not,
    // breaks the expected lists.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}
}

TEST(SharedPlainCopy, ReplacesTheTableWholeWhileAReaderHoldsTheOldOne)
{
    TempFolder folder;
    const QString source = folder.write("vdata(e).dat", enciphered("new table"));
    const QString table = folder.write("vdata.dat", "old table");
    // Opened before the replacement, so the check below can show that an open reader keeps the old
    // bytes.
    QFile reader(table);
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));

    // The writer callback gets the source and a path that differs from the table but lies in the
    // same folder. It writes the whole new table there, and only afterwards does the table path
    // show the new bytes.
    makeSharedPlainCopy(
        [&](const QString& from, const QString& to) {
            // While the new table is written, the old one is still whole.
            EXPECT_NE(QFileInfo(to).absoluteFilePath(), QFileInfo(table).absoluteFilePath());
            EXPECT_EQ(QFileInfo(to).absolutePath(), QFileInfo(table).absolutePath());
            EXPECT_EQ(readFile(table), "old table");
            decipherContentFile(from, to);
        },
        source, table);

    // The reader still sees the old contents after the replacement, so the table was replaced by a
    // new file instead of being overwritten in place.
    EXPECT_EQ(reader.readAll(), "old table");
    EXPECT_EQ(readFile(table), "new table");
    // The new table gives no read permission to group or others.
    EXPECT_EQ(QFileInfo(table).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    // No temporary file remains next to the table.
    EXPECT_EQ(entriesOf(folder.path()), QStringList({"vdata(e).dat", "vdata.dat"}));
}

TEST(SharedPlainCopy, AFailedDecipherLeavesTheOldTableAndNothingElse)
{
    TempFolder folder;
    // Four bytes are too short to decipher, so decipherContentFile throws before the table is
    // changed.
    const QString shortSource = folder.write("vdata(e).dat", "1234");
    const QString table = folder.write("vdata.dat", "old table");
    try {
        makeSharedPlainCopy(decipherContentFile, shortSource, table);
        ADD_FAILURE() << "a short table was deciphered";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), "Invalid file format");
    }
    EXPECT_EQ(readFile(table), "old table");
    EXPECT_EQ(entriesOf(folder.path()), QStringList({"vdata(e).dat", "vdata.dat"}));

    // Without a table before, none is left either.
    QFile::remove(table);
    // With no table before, the failure leaves neither a table nor a temporary file.
    EXPECT_THROW(makeSharedPlainCopy(decipherContentFile, shortSource, table), AppError);
    EXPECT_EQ(entriesOf(folder.path()), QStringList({"vdata(e).dat"}));
}

TEST(InstalledLayout, PlainCopiesAreMadeAndRemovedOnlyInTheWorkingFolder)
{
    TempFolder scratch;
    QTemporaryDir root;
    const QString content = root.path() + "/share/velorin-oruk-pro/";
    const QString working = root.path() + "/run/velorin-oruk-pro/plain/";
    writeFile(content + "images/btnTips(e).jpg", enciphered("tips picture"));
    writeFile(content + "images/logo(E).jpg", "capital mark");
    writeFile(content + "treestruct(E).dat", enciphered("tree"));
    setProgramFolders({content, working, root.path() + "/data/velorin-oruk-pro/", true});

    // The report callback fails the test if it is called. Only the image named with a lower-case
    // '(e)' gets a plain copy; 'logo(E).jpg' gets none and is not reported either.
    DecryptImages(decipherContentFile, [](const QString& path) { ADD_FAILURE() << "reported: " << path.toStdString(); });
    makeSharedPlainCopy(decipherContentFile, content + "treestruct(E).dat", working + "treestruct.dat");
    // A file the program did not make, written straight into the working folder.
    writeFile(working + "Temp.txt", "scratch");

    EXPECT_EQ(entriesOf(working), QStringList({"Temp.txt", "images", "treestruct.dat"}));
    EXPECT_EQ(entriesOf(working + "images"), QStringList({"btnTips.jpg"}));
    EXPECT_EQ(readFile(working + "images/btnTips.jpg"), "tips picture");
    // No permission bits beyond the owner's may be set on the working folder.
    EXPECT_EQ(QFileInfo(working).permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                    | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              QFile::Permissions())
        << "the working folder is private";

    // Removes every plain copy and also Temp.txt from the working folder but keeps the now empty
    // images folder, while the content folder keeps all its files.
    deleteSharedPlainCopies();
    EXPECT_EQ(entriesOf(working), QStringList({"images"}));
    EXPECT_EQ(entriesOf(working + "images"), QStringList());
    EXPECT_EQ(entriesOf(content), QStringList({"images", "treestruct(E).dat"}));
    EXPECT_EQ(entriesOf(content + "images"), QStringList({"btnTips(e).jpg", "logo(E).jpg"}));
}

TEST(RetiredLauncherCopy, GoesWithoutTouchingTheUsersOwnFiles)
{
    TempFolder scratch;
    QTemporaryDir root;
    const QString user = root.path() + "/data/velorin-oruk-pro/";
    const QString elsewhere = root.path() + "/elsewhere/";
    // Names the removal takes away, which include the folders 'data', 'Tips', 'images' and 'help'
    // together with their files.
    const QStringList copied = {"velorin-oruk-pro", "VERSION", "oruk_pro3.hlp", ".launcher.lock", "vdata(e).dat",
                                "treestruct(E).dat", "data/cat.kvd", "Tips/hello.mhe", "images/btnTips(e).jpg",
                                "images/btnTips.jpg", "help/page.png"};
    // Names the removal must keep. 'Data' and 'Help' differ from removed folders only by case, and
    // 'vdata.dat' and 'old(e).dat.bak' are near misses of removed names.
    const QStringList own = {"scores.dat", "velorin-oruk-pro.log", "learner.sqlite", "notes.txt", "vdata.dat",
                             "old(e).dat.bak", "Data/mine.txt", "Help/mine.txt"};
    for (const QString& name : copied + own)
        writeFile(user + name, "x");
    writeFile(elsewhere + "keep.txt", "x");
    // A link to a folder outside the user folder: the link itself is kept and the file behind it
    // is untouched.
    QFile::link(elsewhere, user + "linked");
    setProgramFolders({root.path() + "/share/", root.path() + "/run/", user, true});

    removeRetiredLauncherCopy(user);
    for (const QString& name : copied)
        EXPECT_FALSE(QFileInfo::exists(user + name)) << name.toStdString();
    for (const QString& name : own)
        EXPECT_TRUE(QFileInfo::exists(user + name)) << name.toStdString();
    EXPECT_TRUE(QFileInfo::exists(elsewhere + "keep.txt"));
    EXPECT_EQ(entriesOf(user), QStringList({"Data", "Help", "learner.sqlite", "linked", "notes.txt", "old(e).dat.bak",
                                            "scores.dat", "vdata.dat", "velorin-oruk-pro.log"}));

    // The program's own application folder is never cleared.
    setApplicationFolder(user);
    // Once the user folder is also the application folder, removal does nothing, so VERSION stays.
    writeFile(user + "VERSION", "3.1.0");
    removeRetiredLauncherCopy(user);
    EXPECT_TRUE(QFileInfo::exists(user + "VERSION"));
}
