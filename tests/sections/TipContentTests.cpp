/*
 * Tests the tip content lookups: finding a record in the tips table by name, mapping kind codes,
 * and turning picture and page references from a tip page into bytes or files. Plain content is
 * served from the Tips folder where it lies, while enciphered content is deciphered into temporary
 * copies that are listed in the host's temporary-file list. ContentHost supplies only that list,
 * and its message box and player throw AppError, so any use of them fails the test.
 * WriteSmallTipContent fills each fresh TempFolder with the fixture files before resources are
 * built.
 */
#include "ContentFixture.h"
#include "TempFolder.h"
#include "TipsFixture.h"

#include "content/RecordFile.h"
#include "content/TempFileList.h"
#include "platform/AppError.h"
#include "sections/SectionHost.h"
#include "sections/TipPageResources.h"
#include "sections/TipsTable.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {
// The part of the main window that tip content needs: the temporary-file
// list.
class ContentHost : public SectionHost {
public:
    int ShowMessageBox(const QString&, const QString&, const QString&, const QString&) override
    {
        throw AppError("no message box here");
    }
    ClipPlayer& MediaPlayer() override { throw AppError("no player here"); }
    TempFileList& TempFiles() override { return m_tempFiles; }

private:
    TempFileList m_tempFiles;
};

// Gathers every file below the folder, subfolders included, and sorts them so that two snapshots
// can be compared as lists.
QStringList filesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}
}

TEST(TipsTable, FindsTheFirstRecordByNameWithoutCaseOrExtension)
{
    TempFolder folder;
    const QList<TipRecord> records = {
        {"Welcome.htm", "first", "HTM"},
        {"WELCOME.jpg", "second", "JPG"},
        {"Hand.shapes.jpg", "dots", "JPG"},
        {"Plain", "no extension", "KVX"},
    };
    const QString table = folder.write("vtips.dat", serializeRecords(records));
    struct Case { QString tip; QString description; };
    // The name matches without regard to case and with only its last extension dropped, so
    // "Hand.shapes" finds "Hand.shapes.jpg" but "Hand" and "Welcome.htm" find nothing. "welcome"
    // returns the first of the two matching records.
    for (const Case& c : {Case{"welcome", "first"}, Case{"WeLcOmE", "first"}, Case{"Hand.shapes", "dots"},
                          Case{"plain", "no extension"}, Case{"Welcome.htm", ""}, Case{"Hand", ""}}) {
        const auto found = FindTipRecord(table, c.tip);
        EXPECT_EQ(found ? found->description : QString(), c.description) << c.tip.toStdString();
    }
    EXPECT_EQ(TipKindOf("KVX"), TipKind::Clip);
    EXPECT_EQ(TipKindOf("kvx"), TipKind::Unknown) << "kind codes are compared exactly";
    EXPECT_EQ(TipKindOf("HTM "), TipKind::Unknown);
}

TEST(TipsTable, ReadsNoFurtherThanTheFirstMatch)
{
    TempFolder folder;
    // The table is cut inside its second record.
    const QByteArray whole = serializeRecords<TipRecord>({{"Welcome.htm", "first", "HTM"}, {"Other.jpg", "x", "JPG"}});
    // The cut lies 100 bytes into the second record, so the first record is whole.
    const QString table = folder.write("vtips.dat", whole.left(TipRecord::Size + 100));
    EXPECT_EQ(FindTipRecord(table, "welcome")->description, "first");
    // A name not in the first record forces a read into the cut record, and that throws, as does a
    // table file that does not exist.
    EXPECT_THROW(FindTipRecord(table, "missing"), AppError);
    EXPECT_THROW(FindTipRecord(folder.path() + "none.dat", "welcome"), AppError);
}

TEST(TipPageResources, PicturesComePlainOrDecipheredFromTheTipsFolder)
{
    TempFolder folder;
    WriteSmallTipContent(folder);
    ContentHost host;
    TipPageResources resources(host);
    const QStringList before = filesUnder(folder.path());

    struct Case { QString reference; QColor colour; };
    // The name is matched without case, and a "#" fragment is dropped before lookup.
    for (const Case& c : {Case{"red.png", Qt::red}, Case{"RED.PNG", Qt::red}, Case{"Green.png", Qt::green},
                          Case{"green.png#x", Qt::green}}) {
        const auto bytes = resources.pictureBytes(c.reference);
        ASSERT_TRUE(bytes) << c.reference.toStdString();
        EXPECT_EQ(QImage::fromData(*bytes).pixelColor(5, 5), c.colour) << c.reference.toStdString();
    }
    // Absolute paths, URLs and paths leaving the Tips folder give no bytes, even when they name a
    // real picture.
    for (const char* notTipContent : {"missing.png", "/red.png", "file:///tmp/red.png", "http://x/red.png", "../Tips/red.png"})
        EXPECT_FALSE(resources.pictureBytes(notTipContent)) << notTipContent;

    EXPECT_EQ(filesUnder(folder.path()), before) << "nothing plain is written into the application folder";
    // The enciphered picture was deciphered once, into a listed temporary copy.
    int copies = 0;
    // Two of the references above name the enciphered green picture, yet only one deciphered copy
    // is listed.
    for (const QString& file : host.TempFiles().files())
        copies += file.endsWith(".png") && QFile::exists(file);
    EXPECT_EQ(copies, 1);
}

TEST(TipPageResources, PageLinksOpenTheEncipheredTipPageInAFreshCopy)
{
    TempFolder folder;
    WriteSmallTipContent(folder);
    ContentHost host;
    TipPageResources resources(host);

    // Links are taken with %20 decoded, in any letter case, with .htm or .HTML, and with or
    // without a fragment.
    for (const char* link : {"Second%20Page.htm", "second page.HTML", "Second Page.htm#Part"}) {
        EXPECT_TRUE(TipPageResources::isPageLink(link)) << link;
        const QString copy = resources.pageFile(link);
        EXPECT_TRUE(copy.startsWith(folder.tempPath())) << copy.toStdString();
        const QString file = copy.section('#', 0, 0);
        EXPECT_TRUE(host.TempFiles().files().contains(file));
        QFile page(file);
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        EXPECT_TRUE(page.readAll().contains("<title>Second</title>"));
    }
    // The copy carries an .html extension and the link's fragment is put back after it.
    EXPECT_TRUE(resources.pageFile("Second Page.htm#Part").endsWith(".html#Part"));
    EXPECT_NE(resources.pageFile("Second Page.htm"), resources.pageFile("Second Page.htm")) << "a new copy each time";

    // Bare fragments, pictures, web addresses and non-page files are not page links and give an
    // empty string.
    for (const char* other : {"#top", "red.png", "http://example.org/a.htm", "notes.txt"})
        EXPECT_EQ(resources.pageFile(other), "") << other;
    EXPECT_THROW(resources.pageFile("No such page.htm"), AppError);

    // The plain red picture is returned at its place in the Tips folder, while the enciphered
    // green one comes back as a temporary copy.
    EXPECT_EQ(resources.pictureFile("red.png"), folder.path() + "Tips/red.png");
    EXPECT_TRUE(resources.pictureFile("green.png").startsWith(folder.tempPath()));
    EXPECT_THROW(resources.pictureFile("blue.png"), AppError);
}

TEST(TipPageResources, APageLinkFindsAPlainPageInTheTipsFolder)
{
    TempFolder folder;
    WriteSmallTipContent(folder);
    folder.write("Tips/General Info.htm", "<html><head><title>General</title></head></html>");
    ContentHost host;
    TipPageResources resources(host);
    // Counted before the lookups, so the check below proves they added no temporary copies.
    const int listed = int(host.TempFiles().files().size());

    for (const char* link : {"General%20Info.htm", "general info.HTM#top"}) {
        const QString file = resources.pageFile(link);
        EXPECT_EQ(file.section('#', 0, 0), folder.path() + "Tips/General Info.htm") << link;
        EXPECT_EQ(file.contains('#'), QString(link).contains('#')) << link;
    }
    EXPECT_EQ(host.TempFiles().files().size(), listed) << "a plain page is opened where it lies";
    // The enciphered tip page is still found beside it.
    EXPECT_TRUE(resources.pageFile("Second Page.htm").startsWith(folder.tempPath()));
}
