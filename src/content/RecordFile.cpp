#include "content/RecordFile.h"

#include "platform/FileErrors.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <utility>

QByteArray readWholeFile(const QString& path)
{
    QFile file(path);
    openFileForReading(file);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw cannotReadFile(path, file.errorString());
    return bytes;
}

namespace {
constexpr qint64 kWriteBlockSize = 4096;
WriteProgressFunction writeProgress;
}

WriteProgressFunction setWriteProgressFunction(WriteProgressFunction progress)
{
    return std::exchange(writeProgress, std::move(progress));
}

void writeWholeFile(const QString& path, const QByteArray& bytes)
{
    // The bytes go to a new file beside `path`, which replaces it only once
    // everything is written and flushed; a failure on the way discards it.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw cannotCreateFile(path, file.errorString());
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 block = std::min(kWriteBlockSize, bytes.size() - written);
        if (file.write(bytes.constData() + written, block) != block)
            throw cannotWriteFile(path, file.errorString());
        written += block;
        if (writeProgress)
            writeProgress(written);
    }
    if (!file.commit())
        throw cannotWriteFile(path, file.errorString());
}

void checkWholeFileWritable(const QString& path)
{
    // The same opening as a write; the unwritten new version is discarded.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw cannotOpenFile(path, file.errorString());
    file.cancelWriting();
}

void checkWholeRecords(qsizetype byteCount, int recordSize, const QString& name)
{
    if (byteCount % recordSize != 0) {
        throw AppError(QStringLiteral("\"%1\" ends in a partial record of %2 bytes (records are %3 bytes).")
                           .arg(name).arg(byteCount % recordSize).arg(recordSize),
                       ErrorKind::Corrupted);
    }
}
