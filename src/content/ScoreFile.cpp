/*
 * Reads and writes the score table through RecordFile.h, remembering how many trailing bytes the
 * last read dropped.
 */
#include "content/ScoreFile.h"

#include "content/RecordFile.h"
#include "platform/AppError.h"

#include <QFileInfo>

ScoreFile::ScoreFile(QString path) : m_path(std::move(path)) {}

bool ScoreFile::exists() const
{
    return QFileInfo::exists(m_path);
}

QList<ScoreRecord> ScoreFile::readWholeRecords()
{
    QByteArray bytes = readWholeFile(m_path);
    // A 300-byte file gives 300 % 144 = 12 extra bytes; chopping them leaves 288 bytes, so
    // parseRecords returns 2 records instead of throwing.
    m_extraBytes = bytes.size() % ScoreRecord::Size;
    bytes.chop(m_extraBytes);
    return parseRecords<ScoreRecord>(bytes, m_path);
}

QList<ScoreRecord> ScoreFile::readForRewrite()
{
    QList<ScoreRecord> records = readWholeRecords();
    if (m_extraBytes != 0) {
        throw AppError(QStringLiteral("%1 is damaged: %2 bytes after the last whole record")
                           .arg(QFileInfo(m_path).fileName())
                           .arg(m_extraBytes),
                       ErrorKind::Corrupted);
    }
    return records;
}

void ScoreFile::createIfMissing()
{
    if (!exists())
        writeWholeFile(m_path, {});
}

void ScoreFile::checkWritable()
{
    checkWholeFileWritable(m_path);
}

void ScoreFile::write(const QList<ScoreRecord>& records)
{
    writeRecords(m_path, records);
}
