// oruk-sample on a small source: everything it draws, that the content tool
// turns the result into a folder its check accepts, that two runs give the
// same bytes, and that bad sources are refused.

#include "artwork/Artwork.h"
#include "content/DecryptContentFile.h"
#include "oruk-pack/PackBuilder.h"
#include "oruk-pack/PackChecker.h"
#include "oruk-sample/SampleBuilder.h"
#include "platform/AppError.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// The first word is dropped in the rerun test, and the second contains a space, so its clip file
// name has one too.
const QStringList SmallWords{"Cat", "Good dog", "Horse", "Cow", "Pig", "Sheep"};

// Creates any missing parent folders first; a failed ASSERT here returns only from this helper,
// not from the test.
void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    // Returns an empty array when the file cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SmallSample : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        writeWords(SmallWords);
        // Tab-indented lines are the children of the "Tips" entry.
        Write(source("tips.tree"), "Tips\n\tFirst page\n\tSecond page\n\tHand shapes\n\tMoving\n");
        // A header row starting with "#", then file, kind and description for each tip medium,
        // including a clip of kind KVX.
        Write(source("tips.tsv"),
              "# file\tkind\tdescription\n"
              "First page.htm\tHTM\tA page with a picture and a link.\n"
              "Second page.htm\tHTM\tThe page linked from the first.\n"
              "Hand shapes.jpg\tJPG\tA picture.\n"
              "Moving.mpg\tKVX\tA clip.\n");
        // The page refers to greeting.jpg, which has no source file, so the builder must draw it.
        Write(source("tips/First page.htm"),
              "<html><body><img src=\"greeting.jpg\"><a href=\"Second page.htm\">next</a></body></html>");
        Write(source("tips/Second page.htm"), "<html><body>Second</body></html>");
    }

    void writeWords(const QStringList& words)
    {
        // One category with the words numbered from 1; both ranges span 1 to the word count, for
        // example 1 to 6 for the six words.
        QByteArray tree = "Animals\n";
        QByteArray table;
        for (int i = 0; i < words.size(); ++i) {
            tree += "\t" + words[i].toUtf8() + "\n";
            table += QByteArray::number(i + 1) + "\tAnimals\tAnimals\t" + words[i].toUtf8() + "\n";
        }
        Write(source("words.tree"), tree);
        Write(source("words.tsv"), table);
        Write(source("ranges.tsv"), "1\t" + QByteArray::number(words.size()) + "\tALL CATEGORIES\n1\t"
                                        + QByteArray::number(words.size()) + "\tAnimals\n");
    }

    QString source(const QString& name) const { return m_root.filePath("source/" + name); }
    QString output(const QString& name = QString()) const { return m_root.filePath("out/" + name); }
    QString app() const { return m_root.filePath("app"); }

    QTemporaryDir m_root;
};
}

TEST_F(SmallSample, DrawsEveryPictureClipAndTipMedium)
{
    // An empty name gives the source folder itself.
    SampleBuilder(source(""), output()).run();

    for (const QString& name : QStringList{"words.tree", "words.tsv", "ranges.tsv", "tips.tree", "tips.tsv",
                                           "tips/First page.htm", "tips/Second page.htm"})
        EXPECT_EQ(Read(output(name)), Read(source(name))) << name.toStdString();
    for (const QString& name : Artwork::ContentPictureNames()) {
        const QImage stored(output("images/" + name + ".jpg"));
        EXPECT_EQ(stored.size(), Artwork::Picture(name).size()) << name.toStdString();
    }
    const QStringList clips = QStringList(SmallWords) << "tips/Moving";
    for (const QString& clip : clips) {
        // Word clips go under clips/, while tip clips sit beside the tip pages.
        const QString path = clip.startsWith("tips/") ? output(clip + ".mpg") : output("clips/" + clip + ".mpg");
        // An MPEG program stream opens with a pack header.
        EXPECT_TRUE(Read(path).startsWith(QByteArray::fromHex("000001ba"))) << path.toStdString();
    }
    EXPECT_FALSE(QImage(output("tips/Hand shapes.jpg")).isNull());
    EXPECT_FALSE(QImage(output("tips/greeting.jpg")).isNull()) << "the page's picture";
}

TEST_F(SmallSample, PacksIntoAFolderThatPassesTheCheck)
{
    SampleBuilder(source(""), output()).run();
    // Packs the built folder into the application folder, which the checker then reads back with
    // the same passphrase.
    buildContent(output(), app(), kContentPassphrase);
    const CheckReport report = checkContent(app(), kContentPassphrase);
    EXPECT_TRUE(report.problems.isEmpty()) << report.problems.join("\n").toStdString();
    // One word record per source word, six here.
    EXPECT_EQ(report.wordRecords, SmallWords.size());
}

TEST_F(SmallSample, RunsAgainToTheSameBytesAndDropsClipsOfRemovedWords)
{
    SampleBuilder(source(""), output()).run();
    const QByteArray splash = Read(output("images/splash.jpg"));
    const QByteArray horse = Read(output("clips/Horse.mpg"));

    // Drops "Cat" and rebuilds into the same output folder.
    writeWords(QStringList(SmallWords).mid(1));
    SampleBuilder(source(""), output()).run();
    EXPECT_EQ(Read(output("images/splash.jpg")), splash);
    EXPECT_EQ(Read(output("clips/Horse.mpg")), horse);
    EXPECT_FALSE(QFile::exists(output("clips/Cat.mpg")));
}

TEST_F(SmallSample, RefusesWhatItCannotMake)
{
    const struct {
        const char* file;
        QByteArray content;
    } cases[] = {
        {"words.tsv", "1\tAnimals\tAnimals\t../escape\n"},
        {"words.tsv", "1\tAnimals\tonly three fields\n"},
        {"tips.tsv", "First page.htm\tHTM\n"},
        {"tips/First page.htm", "<img src=\"nothing drawn for this.jpg\">"},
    };
    for (const auto& bad : cases) {
        // SetUp rewrites every good source first, so each case breaks only the one file it names.
        SetUp();
        Write(source(bad.file), bad.content);
        EXPECT_THROW(SampleBuilder(source(""), output()).run(), AppError) << bad.file;
    }
    // Writing the output into the source folder must also be refused.
    EXPECT_THROW(SampleBuilder(source(""), source("")).run(), AppError) << "output into the sources";
}
