/*
 * Tests how enciphered content files are handled on disk. The checks cover picture names carrying
 * an "(e)" mark, deciphering those pictures at start next to their enciphered copies, and deleting
 * plain copies and plain tables. They also cover removing temporary files at exit. DecryptImages,
 * DeletePlainImages, deletePlainTables and cleanUpAtExit take no folder argument, so they act on
 * the folder a TempFolder sets up. Input made with enciphered() deciphers back to its text through
 * DecryptContentFile with kPassphrase.
 */
#include "EncipheredBytes.h"
#include "TempFolder.h"

#include "content/ContentFiles.h"
#include "content/DecryptContentFile.h"
#include "content/TempFileList.h"
#include "platform/AppError.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {
// The shared content passphrase as a QString, for calls that take one.
const QString kPassphrase = QString::fromLatin1(kContentPassphrase);

QStringList entriesOf(const QString& folder)
{
    // File names only, hidden ones included, sorted by name, so the comparisons below see a stable
    // order.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
}

TEST(ContentFiles, PlainPictureNamesFollowTheLowerCaseMark)
{
    struct Case { const char* name; bool enciphered; const char* plain; };
    // Only a lower-case "(e)" marks a picture as enciphered. Even so, plainPictureName removes the
    // first mark of either case, so "logo(E).jpg" becomes "logo.jpg", while in "two(e)x(e).jpg"
    // only the first mark goes.
    const Case cases[] = {
        {"btnTips(e).jpg", true, "btnTips.jpg"},
        {"logo(E).jpg", false, "logo.jpg"},
        {"two(e)x(e).jpg", true, "twox(e).jpg"},
        {"a(E)b(e).jpg", true, "ab(e).jpg"},  // the first mark in any case goes
        {"plain.jpg", false, "plain.jpg"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isEncipheredPictureName(c.name), c.enciphered) << c.name;
        EXPECT_EQ(plainPictureName(c.name), c.plain) << c.name;
    }
}

TEST(ContentFiles, PicturesAreDecipheredAtStartAndPlainOnesDeletedAtExit)
{
    TempFolder folder;
    folder.write("images/btnTips(e).jpg", enciphered("tips picture"));
    folder.write("images/Banner(e).JPG", enciphered("banner"));
    folder.write("images/two(e)x(e).jpg", enciphered("twice"));
    folder.write("images/logo(E).jpg", "capital mark");
    folder.write("images/btnTips.jpg", "stale copy");
    folder.write("images/byhand.jpg", "placed by hand");
    folder.write("images/notes.txt", "not a picture");

    QStringList calls;
    // The first callback deciphers each marked picture, and the second reports a plain copy that
    // cannot be removed, which must not happen here. Calls come in name order, with upper case
    // first, and the stale btnTips.jpg is overwritten.
    DecryptImages(
        [&](const QString& source, const QString& destination) {
            calls << QDir(folder.path()).relativeFilePath(source) + " -> " + QDir(folder.path()).relativeFilePath(destination);
            DecryptContentFile(kPassphrase, source, destination);
        },
        [](const QString& path) { ADD_FAILURE() << "reported as undeletable: " << path.toStdString(); });
    EXPECT_EQ(calls, QStringList({"images/Banner(e).JPG -> images/Banner.JPG", "images/btnTips(e).jpg -> images/btnTips.jpg",
                                  "images/two(e)x(e).jpg -> images/twox(e).jpg"}));
    EXPECT_EQ(folder.read("images/btnTips.jpg"), "tips picture");
    EXPECT_EQ(folder.read("images/Banner.JPG"), "banner");
    EXPECT_EQ(folder.read("images/twox(e).jpg"), "twice");
    EXPECT_FALSE(folder.exists("images/logo.jpg"));

    // Removes the plain jpg copies, the hand-placed one included. It keeps the marked files,
    // notes.txt, and twox(e).jpg, whose name still carries a mark.
    DeletePlainImages();
    EXPECT_EQ(entriesOf(folder.path() + "images"),
              QStringList({"Banner(e).JPG", "btnTips(e).jpg", "logo(E).jpg", "notes.txt", "two(e)x(e).jpg", "twox(e).jpg"}));
}

TEST(ContentFiles, PlainPictureThatCannotBeDeletedIsReported)
{
    TempFolder folder;
    folder.write("images/blocked(e).jpg", enciphered("picture"));
    // A folder stands where the plain copy should go. The callback receives its full path, and
    // DecryptImages then throws.
    folder.write("images/blocked.jpg/inside", "a folder cannot be deleted as a file");
    QStringList reported;
    EXPECT_THROW(DecryptImages(decipherContentFile, [&](const QString& path) { reported << path; }), AppError);
    EXPECT_EQ(reported, QStringList{folder.path() + "images/blocked.jpg"});
}

TEST(ContentFiles, PlainTablesAreDeletedWithoutRegardToCase)
{
    TempFolder folder;
    // Where case counts, every case of a name goes.
    const QStringList plain = {"treestruct.dat", "TreeStruct.dat", "VDATA.DAT", "vranges.dat", "hranges.dat",
                               "vtips.dat", "treestructt.dat", "treestructb.dat", "tips/general info.htm"};
    const QStringList kept = {"scores.dat", "treestruct(E).dat", "vdata(e).dat", "tips/welcome.mhe"};
    for (const QString& name : plain + kept)
        folder.write(name, "x");
    // Every listed table in any case is removed, and so is a plain page under tips/. Marked
    // tables, scores.dat and the .mhe page stay.
    deletePlainTables();
    for (const QString& name : plain)
        EXPECT_FALSE(folder.exists(name)) << name.toStdString();
    for (const QString& name : kept)
        EXPECT_TRUE(folder.exists(name)) << name.toStdString();
}

TEST(ContentFiles, ExitRemovesEveryTemporaryPairAlsoAfterFailedDeciphering)
{
    TempFolder folder;
    folder.write("data/cat.kvd", enciphered("clip"));
    folder.write("data/short.kvd", "1234");
    folder.write("images/btnTips(e).jpg", enciphered("picture"));
    folder.write("images/btnTips.jpg", "picture");
    folder.write("Temp.txt", "scratch");

    TempFileList tempFiles;
    const QString first = tempFiles.newCopyName(".mpg");
    const QString second = tempFiles.newCopyName(".mpg");
    // Each call gives a fresh name, so two copies of one clip do not collide.
    EXPECT_NE(first, second);
    DecryptContentFile(kPassphrase, folder.path() + "data/cat.kvd", first);
    DecryptContentFile(kPassphrase, folder.path() + "data/cat.kvd", second);
    EXPECT_THROW(DecryptContentFile(kPassphrase, folder.path() + "data/short.kvd", tempFiles.newCopyName(".jpg")),
                 AppError);
    EXPECT_THROW(DecryptContentFile(kPassphrase, folder.path() + "data/missing.kvd", tempFiles.newCopyName(".html")),
                 AppError);
    // A decipher that fails on a short file or a missing file still leaves its pair of temporary
    // files.
    EXPECT_EQ(entriesOf(folder.tempPath()).size(), 1 + 4 * 2) << "the list's own file and four whole pairs";

    // Removes every temporary entry, Temp.txt and the plain pictures, but keeps the enciphered
    // sources.
    cleanUpAtExit(tempFiles);
    EXPECT_EQ(entriesOf(folder.tempPath()), QStringList());
    EXPECT_FALSE(folder.exists("Temp.txt"));
    EXPECT_EQ(entriesOf(folder.path() + "images"), QStringList({"btnTips(e).jpg"}));
    EXPECT_TRUE(folder.exists("data/cat.kvd"));
}
