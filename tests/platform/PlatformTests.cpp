/*
 * Checks the path and text helpers: content names resolved to files on disk, fresh temporary
 * files, and blank and extension rules. A TempFolder made first in a test is where contentPath
 * resolves names and where createUniqueTempFile puts files, as the expected paths show.
 */
#include "TempFolder.h"

#include "content/TextHelpers.h"
#include "platform/ContentPath.h"
#include "platform/TempFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(ContentPath, ResolvesEachComponentWithoutRegardToCase)
{
    TempFolder folder;
    folder.write("images/correct.jpg", "x");
    folder.write("TreeStruct.DAT", "x");

    struct Case { const char* name; const char* expected; };
    const Case cases[] = {
        {"Images\\Correct.jpg", "images/correct.jpg"},
        {"treestruct.dat", "TreeStruct.DAT"},
        {"IMAGES/CORRECT.JPG", "images/correct.jpg"},
        {"Images\\missing.jpg", "images/missing.jpg"},
        {"Tips\\General Info.htm", "Tips/General Info.htm"},
    };
    // Backslashes become slashes and each component takes the case of an existing entry; a missing
    // component keeps the spelling given, as missing.jpg does under the found images folder.
    for (const Case& c : cases)
        EXPECT_EQ(contentPath(c.name), folder.path() + c.expected) << c.name;
}

TEST(ContentPath, PrefersTheExactNameWhenTwoEntriesDifferOnlyInCase)
{
    TempFolder folder;
    folder.write("a.dat", "lower");
    folder.write("A.dat", "upper");
    // Both files exist, so an exact match wins over a case-insensitive one.
    EXPECT_EQ(contentPath("A.dat"), folder.path() + "A.dat");
    EXPECT_EQ(contentPath("a.dat"), folder.path() + "a.dat");
}

TEST(TempFiles, CreatesFreshEmptyFilesWithThePrefix)
{
    TempFolder folder;
    const QString first = createUniqueTempFile("Oruk");
    const QString second = createUniqueTempFile("Oruk");
    EXPECT_NE(first, second);
    for (const QString& path : {first, second}) {
        const QFileInfo info(path);
        EXPECT_TRUE(info.exists());
        EXPECT_EQ(info.size(), 0);
        EXPECT_EQ(info.absolutePath() + '/', folder.tempPath());
        // The prefix, then upper-case hex digits, then .tmp.
        EXPECT_TRUE(QRegularExpression("^Oruk[0-9A-F]+\\.tmp$").match(info.fileName()).hasMatch()) << info.fileName().toStdString();
    }
    // replaceExtension swaps the four-character .tmp for the new extension.
    EXPECT_EQ(replaceExtension(first, ".mpg"), first.chopped(4) + ".mpg");
}

TEST(TextHelpers, BlankAndExtensionRules)
{
    EXPECT_FALSE(IsNonBlank(""));
    EXPECT_FALSE(IsNonBlank(" \t\r\n"));
    EXPECT_TRUE(IsNonBlank("  x "));

    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"cat.kvd", "cat"},
        {"a.b.c", "a.b"},
        {"dir.x\\file", "dir.x\\file"},
        {"C:name", "C:name"},
        {"noext", "noext"},
        {"dir/file.htm", "dir/file"},
    };
    // Only a dot after the last slash or backslash starts an extension, so dir.x\file and C:name
    // stay whole.
    for (const Case& c : cases)
        EXPECT_EQ(StripExtension(c.in), QString(c.out)) << c.in;

    // Only ASCII letters are raised; é stays as it was.
    EXPECT_EQ(upperCaseAscii("abc\u00e9z"), QString("ABC\u00e9Z"));
}
