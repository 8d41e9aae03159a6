#include "content/RecordFile.h"

#include "platform/FileErrors.h"

#include <QFile>
#include <QSaveFile>

QByteArray readWholeFile(const QString& path)
{
    QFile file(path);
    openFileForReading(file);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw cannotReadFile(path, file.errorString());
    return bytes;
}

void writeWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw cannotCreateFile(path, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw cannotWriteFile(path, file.errorString());
}

void checkWholeRecords(qsizetype byteCount, int recordSize, const QString& name)
{
    if (byteCount % recordSize != 0) {
        throw AppError(QStringLiteral("\"%1\" ends in a partial record of %2 bytes (records are %3 bytes).")
                           .arg(name).arg(byteCount % recordSize).arg(recordSize),
                       ErrorKind::Corrupted);
    }
}
