/*
 * Tests the content pack tool from end to end. PackSource lays out a small source folder in a
 * temporary directory, and buildContent turns it into an application folder of enciphered files.
 * checkContent and the check command inspect that folder, and the program's own readers parse the
 * deciphered results. decipher goes through DecryptContentFile as the program does, and runCommand
 * returns the exit code together with the output and error text. Other tests append a bad line to
 * a fresh PackSource to make the build fail, or remove built files to make the check report
 * problems.
 */
#include "TempFolder.h"

#include "oruk-pack/PackBuilder.h"
#include "oruk-pack/PackChecker.h"
#include "oruk-pack/PackCommand.h"
#include "content/DecryptContentFile.h"
#include "content/RecordFile.h"
#include "content/Records.h"
#include "content/TBlowfishVariant.h"
#include "content/TreeStructure.h"
#include "platform/AppError.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
const QString kPassphrase = QString::fromLatin1(kContentPassphrase);

// A small source folder: two categories of six words, a tips tree with one
// tip of each kind, a picture and the page's own picture.
class PackSource {
public:
    PackSource()
    {
        write("words.tree", "Animals\n\tcat\n\tdog\n\tcow\n\tpig\n\then\n\tfox\nColours\n Red\n blue\n green\n"
                            " pink\n grey\n Café  \n");
        write("words.tsv", "# number\tnote\tcategory\tword\n1\t\tAnimals\tcat\n2\t\tAnimals\tdog\n3\t\tAnimals\tcow\n"
                           "4\t\tAnimals\tpig\n5\t\tAnimals\then\n6\t\tAnimals\tfox\n\n7\tprimary\tColours\tRed\n8\t\tColours\tblue\n"
                           "9\t\tColours\tgreen\n10\t\tColours\tpink\n11\t\tColours\tgrey\n12\t\tColours\tCafé\n");
        write("ranges.tsv", "1\t6\tAnimals\n7\t12\tColours\n1\t12\tALL CATEGORIES\n");
        write("tips.tree", "Getting started\n\tWelcome\n\tGreeting\n\tHand shape\n");
        write("tips.tsv", "Welcome.htm\tHTM\tStart here\nGreeting.mpg\tKVX\tSay hello\nHand shape.jpg\tJPG\tA hand, “flat”\n");
        for (const char* word : {"cat", "dog", "cow", "pig", "hen", "fox", "Red", "blue", "green", "pink", "grey", "Café"})
            write(QStringLiteral("clips/%1.mpg").arg(QString::fromUtf8(word)), QByteArray("clip of ") + word);
        write("images/btnTips.jpg", "button");
        write("images/btnTipsindent.jpg", "pressed button");
        write("tips/Welcome.htm", "<html><img src=\"wave.png\"></html>");
        write("tips/wave.png", "page picture");
        write("tips/Greeting.mpg", "greeting clip");
        write("tips/Hand shape.jpg", "hand picture");
    }

    QString path() const { return m_dir.path(); }
    // Creates any missing parent folders, then writes or replaces the file; open and write errors
    // are not checked.
    void write(const QString& name, const QByteArray& bytes) const
    {
        const QString full = m_dir.filePath(name);
        QDir().mkpath(QFileInfo(full).path());
        QFile file(full);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
    }
    // Adds to the end of the named file without creating folders.
    void append(const QString& name, const QByteArray& bytes) const
    {
        QFile file(m_dir.filePath(name));
        file.open(QIODevice::Append);
        file.write(bytes);
    }

private:
    // The temporary directory and everything in it is removed when PackSource is destroyed.
    QTemporaryDir m_dir;
};

QStringList filesUnder(const QString& folder)
{
    QStringList files;
    // Walks every subfolder and returns paths relative to folder, sorted, to compare with expected
    // lists.
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Deciphers one file of the application folder as the program does.
QByteArray decipher(const QString& appFolder, const QString& name)
{
    // The plain copy lives in its own temporary folder, which is read before it is removed on
    // return.
    QTemporaryDir work;
    DecryptContentFile(kPassphrase, appFolder + '/' + name, work.filePath("plain"));
    return readWholeFile(work.filePath("plain"));
}

int runCommand(const QStringList& arguments, QString* out = nullptr, QString* err = nullptr)
{
    QString outText, errText;
    QTextStream outStream(&outText), errStream(&errText);
    const int code = runPackCommand(arguments, outStream, errStream);
    // Flushing moves buffered text into the strings before they are copied out; a null pointer
    // discards that stream.
    outStream.flush();
    errStream.flush();
    if (out)
        *out = outText;
    if (err)
        *err = errText;
    return code;
}
}

TEST(OrukPack, BuildsAFolderThatCheckAcceptsAndTheProgramReads)
{
    PackSource source;
    QTemporaryDir app;
    buildContent(source.path(), app.path(), kPassphrase);

    // Clip names are lower-cased (Café becomes café.kvd), and the KVX tip becomes .kvd. The HTM
    // page becomes .mhe, while the JPG tip stays plain. The page picture and the buttons gain
    // "(e)". Tables end in "(e)" or "(E)" as listed, and the source's tree and tsv files are not
    // copied.
    const QStringList expected = {
        "Tips/greeting.kvd", "Tips/hand shape.jpg", "Tips/wave(e).png", "Tips/welcome.mhe",
        "data/blue.kvd", "data/café.kvd", "data/cat.kvd", "data/cow.kvd", "data/dog.kvd", "data/fox.kvd",
        "data/green.kvd", "data/grey.kvd", "data/hen.kvd", "data/pig.kvd", "data/pink.kvd", "data/red.kvd",
        "images/btnTips(e).jpg", "images/btnTipsindent(e).jpg",
        "treestruct(E).dat", "treestructt(E).dat", "vdata(e).dat", "vranges(e).dat", "vtips(E).dat",
    };
    EXPECT_EQ(filesUnder(app.path()), expected);

    const CheckReport report = checkContent(app.path(), kPassphrase);
    EXPECT_EQ(report.problems, QStringList());
    // 12 entries, 12 records, 3 ranges and 3 tip entries, with no problems.
    EXPECT_EQ(report.wordEntries, 12);
    EXPECT_EQ(report.wordRecords, 12);
    EXPECT_EQ(report.ranges, 3);
    EXPECT_EQ(report.tipEntries, 3);

    const QList<WordRecord> words = parseRecords<WordRecord>(decipher(app.path(), "vdata(e).dat"), "vdata");
    ASSERT_EQ(words.size(), 12);
    // Index 6 is the seventh record: number 7 with its note "primary".
    EXPECT_EQ(words[6].number, 7);
    EXPECT_EQ(words[6].note, "primary");
    EXPECT_EQ(words[6].word, "Red");
    EXPECT_EQ(words[11].word, QString::fromUtf8("Café"));
    const QList<RangeRecord> ranges = parseRecords<RangeRecord>(decipher(app.path(), "vranges(e).dat"), "vranges");
    ASSERT_EQ(ranges.size(), 3);
    EXPECT_EQ(ranges[2].name, "ALL CATEGORIES");
    EXPECT_EQ(ranges[2].last, 12);
    const QList<TipRecord> tips = parseRecords<TipRecord>(decipher(app.path(), "vtips(E).dat"), "vtips");
    ASSERT_EQ(tips.size(), 3);
    EXPECT_EQ(tips[2].fileName, "Hand shape.jpg");
    EXPECT_EQ(tips[2].description, QString::fromUtf8("A hand, “flat”"));

    const QByteArray tree = decipher(app.path(), "treestruct(E).dat");
    // The built tree uses CRLF line ends and tab indentation even where the source used blanks.
    // Trailing blanks are cut, and é is written as the single byte 0xE9.
    EXPECT_TRUE(tree.startsWith("Animals\r\n\tcat\r\n"));
    EXPECT_TRUE(tree.endsWith("\tgrey\r\n\tCaf\xe9\r\n"));
    QStringList nodes;
    parseTreeStructure(tree, [&nodes](int, const TreeNode& node) { nodes << QString::number(node.depth) + node.text; });
    // 2 categories plus 12 words give 14 nodes. Index 7 is Colours, so index 8 is Red at depth 1.
    EXPECT_EQ(nodes.size(), 14);
    EXPECT_EQ(nodes[8], "1Red");

    EXPECT_EQ(decipher(app.path(), "data/café.kvd"), QByteArray("clip of Café"));
    EXPECT_EQ(decipher(app.path(), "images/btnTipsindent(e).jpg"), "pressed button");
    EXPECT_EQ(decipher(app.path(), "Tips/wave(e).png"), "page picture");
    // The page is stored transformed, so its bytes no longer begin with "<html>".
    EXPECT_NE(readWholeFile(app.filePath("Tips/welcome.mhe")).left(6), QByteArray("<html>"));
}

TEST(OrukPack, BuildIsReproducible)
{
    PackSource source;
    QTemporaryDir first, second;
    buildContent(source.path(), first.path(), kPassphrase);
    buildContent(source.path(), second.path(), kPassphrase);
    const QStringList files = filesUnder(first.path());
    // Two builds of one source must match in names and in every byte.
    ASSERT_EQ(files, filesUnder(second.path()));
    for (const QString& file : files)
        EXPECT_EQ(readWholeFile(first.filePath(file)), readWholeFile(second.filePath(file))) << file.toStdString();
}

TEST(OrukPack, RefusesABadSourceLineByFileAndLine)
{
    struct Case { const char* file; QByteArray appended; QByteArray expected; };
    const Case cases[] = {
        {"words.tsv", "13\tAnimals\towl\n", "words.tsv:15: 4 tab-separated columns expected, 3 found"},
        {"words.tsv", "x13\t\tAnimals\towl\n", "words.tsv:15: word number \"x13\" is not a 32-bit whole number"},
        {"words.tsv", "5\t\tAnimals\towl\n", "words.tsv:15: word number 5 is already on line 6"},
        {"words.tsv", "13\t\tAnimals\t" + QByteArray(58, 'w') + "\n", "words.tsv:15: word \"" + QByteArray(58, 'w') + "\" is 58 characters long; the field holds 57"},
        {"words.tsv", "13\t\tAnimals\t\xe4\xb8\xad\n", "words.tsv:15: word \"\xe4\xb8\xad\" has a character outside Windows-1252"},
        {"ranges.tsv", "9\t8\tBackwards\n", "ranges.tsv:4: first word number 9 is after the last, 8"},
        {"tips.tsv", "Extra.htm\tPDF\tNo such kind\n", "tips.tsv:4: tip kind \"PDF\" is none of KVX, JPG, HTM"},
        {"tips.tsv", "Missing.htm\tHTM\tNo file\n", "tips.tsv:4: tip file "},
        {"tips.tsv", "wave.png\tJPG\tWrong kind\n", "tips.tsv:4: tip file wave.png does not fit the kind JPG"},
        {"words.tree", "Birds\n\t\t\towl\n", "words.tree:16: Invalid level (3) for item \"owl\""},
    };
    for (const Case& c : cases) {
        PackSource source;
        source.append(c.file, c.appended);
        QTemporaryDir app;
        const QString target = app.filePath("out");
        QString out, err;
        // Each case starts from a fresh source with one appended line. The build must exit with 1,
        // report the file and line, and create no target. The "Missing.htm" case is compared only
        // up to "tip file ".
        EXPECT_EQ(runCommand({"build", source.path(), target}, &out, &err), 1) << c.expected.toStdString();
        EXPECT_TRUE(err.startsWith("oruk-pack: " + source.path() + "/" + QString::fromUtf8(c.expected))) << err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(target)) << "nothing is written for a bad source";
    }

    PackSource source;
    // A picture already marked "(e)" in the source is refused.
    source.write("images/logo(e).jpg", "x");
    EXPECT_THROW(buildContent(source.path(), QTemporaryDir().path(), kPassphrase), AppError);
}

TEST(OrukPack, CheckReportsEverythingThatIsMissing)
{
    PackSource source;
    // owl has no record or clip. Small spans 7..9 and Beyond 11..14, and 13–14 have no record. The
    // tips tree gains two leaves, one with no record and one whose clip file is removed below.
    // Counts: 13 entries, 12 records, 5 ranges, 5 tips.
    source.append("words.tree", "Birds\n\towl\n");
    source.append("ranges.tsv", "7\t9\tSmall\n11\t14\tBeyond\n");
    source.append("tips.tree", "\tNo record\n\tNo file\n");
    source.append("tips.tsv", "No file.mpg\tKVX\tIts clip is gone\n");
    source.write("tips/No file.mpg", "clip");
    QTemporaryDir app;
    buildContent(source.path(), app.path(), kPassphrase);
    QFile::remove(app.filePath("data/dog.kvd"));
    QFile::remove(app.filePath("Tips/no file.kvd"));

    QString out;
    // The check does not stop at the first problem; it lists all eight and then a summary line.
    EXPECT_EQ(runCommand({"check", app.path()}, &out), 1);
    const QStringList expected = {
        "word tree: \"dog\" has no clip data/dog.kvd",
        "word tree: \"owl\" has no clip data/owl.kvd",
        "vdata: word 2 \"dog\" has no clip data/dog.kvd",
        "range \"Small\" has 3 words; a test needs at least 6",
        "range \"Beyond\" has 4 words; a test needs at least 6",
        "range \"Beyond\": words 13-14 without a record in vdata",
        "tips tree: \"No record\" has no record in vtips",
        "tips tree: \"No file\" has no file Tips/no file.kvd",
        "checked 13 word entries, 12 word records, 5 ranges, 5 tips: 8 problems",
    };
    EXPECT_EQ(out.split('\n', Qt::SkipEmptyParts), expected);

    QFile::remove(app.filePath("vdata(e).dat"));
    // Without vdata the check still runs, exits with 1 and names the missing file.
    EXPECT_EQ(runCommand({"check", app.path()}, &out), 1);
    EXPECT_TRUE(out.contains("vdata(e).dat is missing")) << out.toStdString();
}

TEST(OrukPack, SingleFileCommandsAndArguments)
{
    TempFolder folder;
    const QString plain = folder.write("plain.txt", "some plain bytes");
    // --passphrase is accepted before or after the paths.
    EXPECT_EQ(runCommand({"encipher", "--passphrase", "other", plain, folder.path() + "x(e).dat"}), 0);
    EXPECT_EQ(runCommand({"decipher", folder.path() + "x(e).dat", folder.path() + "back.txt", "--passphrase", "other"}), 0);
    EXPECT_EQ(folder.read("back.txt"), "some plain bytes");

    writeRecords<RangeRecord>(folder.path() + "vranges.dat", {{1, 12, "ALL CATEGORIES"}, {1, 6, "Animals"}});
    // Without --passphrase the file is enciphered with the default, and dump reads the plain and
    // the enciphered file alike.
    EXPECT_EQ(runCommand({"encipher", folder.path() + "vranges.dat", folder.path() + "vranges(e).dat"}), 0);
    QString out, err;
    for (const char* name : {"vranges.dat", "vranges(e).dat"}) {
        EXPECT_EQ(runCommand({"dump", folder.path() + name}, &out), 0);
        EXPECT_EQ(out, "1\t12\tALL CATEGORIES\n1\t6\tAnimals\n") << name;
    }

    folder.write("bad.dat", "A\r\n\ta\r\n\t\t\tx\r\n");
    // tree prints the nodes read before the bad line, then exits with 1 and an error giving the
    // line number.
    EXPECT_EQ(runCommand({"tree", folder.path() + "bad.dat"}, &out, &err), 1);
    EXPECT_EQ(out, "+ A\n  - a\n");
    EXPECT_EQ(err, "oruk-pack: " + folder.path() + "bad.dat: line 3: Invalid level (3) for item \"x\"\n");

    EXPECT_EQ(runCommand({"--help"}, &out), 0);
    EXPECT_TRUE(out.contains("oruk-pack build SOURCE APPFOLDER"));
    // Usage errors exit with 2: no command, a missing argument, an unknown command or option, or a
    // file that dump does not read. Failures while running exit with 1.
    EXPECT_EQ(runCommand({}, nullptr, &err), 2);
    EXPECT_EQ(runCommand({"build", "only-one"}, nullptr, &err), 2);
    EXPECT_EQ(runCommand({"frobnicate"}, nullptr, &err), 2);
    EXPECT_EQ(runCommand({"dump", "--bogus", "x"}, nullptr, &err), 2);
    EXPECT_EQ(runCommand({"dump", folder.path() + "plain.txt"}, nullptr, &err), 2);
    EXPECT_EQ(runCommand({"decipher", folder.path() + "missing", folder.path() + "out"}, nullptr, &err), 1);
    EXPECT_EQ(err, "oruk-pack: Cannot open file \"" + folder.path() + "missing\". No such file or directory\n");
}
