/*
 * Writes the small tips into a TempFolder: the two tables through WriteEnciphered and
 * serializeRecords, and the files the three tips refer to. The pages, pictures and clip sit under
 * "Tips/" with lower-case names, while the records and the page's link use mixed case. One page
 * picture is written plain and every other file is enciphered.
 */
#include "TipsFixture.h"

#include "ContentFixture.h"
#include "TempFolder.h"

#include "content/RecordFile.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

namespace {
// Makes a 40 x 30 picture of a single colour, encoded in memory in the given format. The size
// matches the width and height in the welcome page's img tags.
QByteArray pictureBytes(const QColor& colour, const char* format)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}
}

void WriteTipTables(const TempFolder& folder, const QString& treeText, const QList<TipRecord>& records)
{
    WriteEnciphered(folder, QStringLiteral("vtips(E).dat"), serializeRecords(records));
    // The tree is stored as Latin-1 with CRLF line ends, and the tabs that mark levels are kept.
    QByteArray tree = treeText.toLatin1();
    tree.replace("\n", "\r\n");
    WriteEnciphered(folder, QStringLiteral("treestructt(E).dat"), tree);
}

QString SmallTipTree()
{
    return QStringLiteral("Getting Started\n\tWelcome\n\tHand shapes\nWatch\n\tWave");
}

QList<TipRecord> SmallTipRecords()
{
    return {
        {QStringLiteral("Welcome.htm"), QStringLiteral("Start here."), QStringLiteral("HTM")},
        {QStringLiteral("Hand shapes.jpg"), QStringLiteral("Eight hand shapes."), QStringLiteral("JPG")},
        {QStringLiteral("Wave.mpg"), QStringLiteral("A wave, slowly."), QStringLiteral("KVX")},
    };
}

void WriteSmallTipContent(const TempFolder& folder)
{
    WriteEnciphered(folder, QStringLiteral("Tips/welcome.mhe"),
                    "<html><head><title>Welcome</title></head><body>"
                    "<p><img src=\"red.png\" width=\"40\" height=\"30\"> <img src=\"Green.png\" width=\"40\" height=\"30\"></p>"
                    "<p><a href=\"Second%20Page.htm\">Second page</a></p></body></html>");
    WriteEnciphered(folder, QStringLiteral("Tips/second page.mhe"),
                    "<html><head><title>Second</title></head><body><p>The second page.</p></body></html>");
    // The page names both "red.png" and "Green.png": the first is written plain with folder.write,
    // the second enciphered under an "(e)" name.
    folder.write(QStringLiteral("Tips/red.png"), pictureBytes(Qt::red, "PNG"));
    WriteEnciphered(folder, QStringLiteral("Tips/green(e).png"), pictureBytes(Qt::green, "PNG"));
    WriteEnciphered(folder, QStringLiteral("Tips/hand shapes.jpg"), pictureBytes(Qt::blue, "JPG"));

    // Uses the default of 10 frames at 320 x 240.
    WriteEncipheredClip(folder, QStringLiteral("Wave"), QStringLiteral("Tips/wave.kvd"));
}
