#include "ContentFixture.h"

#include "TempFolder.h"
#include "TipsFixture.h"

#include "app/artwork/Artwork.h"
#include "clipwriter/ClipWriter.h"
#include "content/DecryptContentFile.h"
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
    folder.write(relativeName, cipher.EncipherBytes(plain));
}

void WriteEncipheredPictures(const TempFolder& folder)
{
    for (const QString& name : Artwork::ContentPictureNames()) {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        Artwork::Picture(name).save(&buffer, "JPG", 90);
        WriteEnciphered(folder, QStringLiteral("images/") + name + QStringLiteral("(e).jpg"), jpeg);
    }
}

void WriteWordTree(const TempFolder& folder, const QString& treeText)
{
    QByteArray bytes = treeText.toLatin1();
    bytes.replace("\n", "\r\n");
    WriteEnciphered(folder, QStringLiteral("treestruct(E).dat"), bytes);
}

void WriteWordClips(const TempFolder& folder, const QStringList& words, int frames)
{
    const QString plainFolder = folder.tempPath() + QStringLiteral("fixture-clips/");
    QDir().mkpath(plainFolder);
    for (const QString& word : words) {
        const QString plain = plainFolder + LowerCaseAscii(word) + QStringLiteral(".mpg");
        if (!QFileInfo::exists(plain)) {
            WriteClip(plain, ClipSpec{}, frames, [&](int frame) {
                return Artwork::ClipFrame(word, frame, frames, QSize(320, 240));
            });
        }
        QFile file(plain);
        file.open(QIODevice::ReadOnly);
        WriteEnciphered(folder, QStringLiteral("data/") + LowerCaseAscii(word) + QStringLiteral(".kvd"), file.readAll());
    }
}

QString SmallWordTree()
{
    return QStringLiteral("Animals\n\tcat\n\tdog\n\tBirds\n\t\towl\nColours\n\tred\n\tblue\nhello");
}

void WriteSmallAppFolder(const TempFolder& folder)
{
    WriteEncipheredPictures(folder);
    WriteWordTree(folder, SmallWordTree());
    WriteWordClips(folder, {"cat", "dog", "owl", "red", "blue", "hello"});
    WriteTipTables(folder, SmallTipTree(), SmallTipRecords());
}
