/*
 * Builds the enciphered content the section tests run over. Every writer passes its bytes to
 * WriteEnciphered, which keys a TBlowfishVariant from kContentPassphrase and stores the enciphered
 * bytes under a name relative to the temporary folder. Pictures, the word tree, word clips and
 * test tables are all made from data in memory, and WriteSmallAppFolder writes them together with
 * the tip tables into one small folder. Clips are first rendered as plain MPEG files in the
 * folder's temporary path, and a file already there is reused.
 */
#include "ContentFixture.h"

#include "TempFolder.h"
#include "TipsFixture.h"

#include "artwork/Artwork.h"
#include "clipwriter/ClipWriter.h"
#include "content/DecryptContentFile.h"
#include "content/RecordFile.h"
#include "content/Records.h"
#include "content/TBlowfishVariant.h"
#include "content/TextHelpers.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>

void WriteEnciphered(const TempFolder& folder, const QString& relativeName, const QByteArray& plain)
{
    TBlowfishVariant cipher;
    cipher.KeyFromPassphrase(QString::fromLatin1(kContentPassphrase));
    folder.write(relativeName, cipher.encipherBytes(plain));
}

void WriteEncipheredPictures(const TempFolder& folder)
{
    for (const QString& name : Artwork::ContentPictureNames()) {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        // Each picture is saved as a JPEG at quality 90 and stored as images/<name>(e).jpg.
        Artwork::Picture(name).save(&buffer, "JPG", 90);
        WriteEnciphered(folder, QStringLiteral("images/") + name + QStringLiteral("(e).jpg"), jpeg);
    }
}

void WriteWordTree(const TempFolder& folder, const QString& treeText)
{
    QByteArray bytes = treeText.toLatin1();
    // The tree is stored as Latin-1 text with CR LF line breaks; tabs give each node's depth.
    bytes.replace("\n", "\r\n");
    WriteEnciphered(folder, QStringLiteral("treestruct(E).dat"), bytes);
}

void WriteEncipheredClip(const TempFolder& folder, const QString& label, const QString& relativeName, int frames)
{
    const QString plainFolder = folder.tempPath() + QStringLiteral("fixture-clips/");
    QDir().mkpath(plainFolder);
    // The plain clip is named after the lower-cased label, so "Cat" becomes fixture-clips/cat.mpg.
    // It is rendered only when missing, and the Tutor tests compare copy sizes against it.
    const QString plain = plainFolder + lowerCaseAscii(label) + QStringLiteral(".mpg");
    if (!QFileInfo::exists(plain)) {
        writeClip(plain, ClipSpec{}, frames,
                  [&](int frame) { return Artwork::ClipFrame(label, frame, frames, QSize(320, 240)); });
    }
    QFile file(plain);
    file.open(QIODevice::ReadOnly);
    WriteEnciphered(folder, relativeName, file.readAll());
}

void WriteWordClips(const TempFolder& folder, const QStringList& words, int frames)
{
    for (const QString& word : words)
        WriteEncipheredClip(folder, word, QStringLiteral("data/") + lowerCaseAscii(word) + QStringLiteral(".kvd"), frames);
}

QString SmallWordTree()
{
    // "Birds" is a category nested inside "Animals", with "owl" one level deeper. "hello" is a
    // top-level word and the last node of the tree.
    return QStringLiteral("Animals\n\tcat\n\tdog\n\tBirds\n\t\towl\nColours\n\tred\n\tblue\nhello");
}

void WriteTestTables(const TempFolder& folder, const QList<FixtureRange>& ranges, const QList<FixtureWord>& words)
{
    QList<RangeRecord> rangeRecords;
    for (const FixtureRange& range : ranges)
        rangeRecords.append({range.first, range.last, range.name});
    QList<WordRecord> wordRecords;
    for (const FixtureWord& word : words)
        wordRecords.append({word.number, word.category, word.category, word.word});
    WriteEnciphered(folder, QStringLiteral("vranges(e).dat"), serializeRecords(rangeRecords));
    WriteEnciphered(folder, QStringLiteral("vdata(e).dat"), serializeRecords(wordRecords));
}

QList<FixtureRange> SmallTestRanges()
{
    // The first range covers numbers 1 to 6, every word. "hello", number 6 in "Greetings", has no
    // range of its own.
    return {{1, 6, "ALL CATEGORIES"}, {1, 3, "Animals"}, {4, 5, "Colours"}};
}

QList<FixtureWord> SmallTestWords()
{
    return {{1, "Animals", "cat"}, {2, "Animals", "dog"}, {3, "Animals", "owl"},
            {4, "Colours", "red"}, {5, "Colours", "blue"}, {6, "Greetings", "hello"}};
}

void WriteSmallAppFolder(const TempFolder& folder)
{
    WriteEncipheredPictures(folder);
    WriteWordTree(folder, SmallWordTree());
    WriteWordClips(folder, {"cat", "dog", "owl", "red", "blue", "hello"});
    WriteTestTables(folder, SmallTestRanges(), SmallTestWords());
    WriteTipTables(folder, SmallTipTree(), SmallTipRecords());
}
