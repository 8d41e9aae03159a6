#pragma once
// Whole record files: reading every record of a table, and writing a table
// whole before it replaces the old file (QSaveFile), so that a failure never
// leaves it half-written. Works with the records of Records.h.

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// The bytes of a whole file. Throws AppError "Cannot open file ..." or
// "Cannot read file ...".
QByteArray ReadWholeFile(const QString& path);

// Writes `bytes` to a new file beside `path`, then replaces `path` with it.
// Throws AppError "Cannot create file ..." or "Cannot write file ...".
void WriteWholeFile(const QString& path, const QByteArray& bytes);

// Test seam: called after each block of a whole-file write with the bytes
// written so far; a test throws from it to make the write fail part-way.
// Returns the function it replaces.
using WriteProgressFunction = std::function<void(qint64 bytesWritten)>;
WriteProgressFunction SetWriteProgressFunction(WriteProgressFunction progress);

// Throws AppError (Corrupted) when the bytes end in a partial record;
// `name` names the file in that message.
void CheckWholeRecords(qsizetype byteCount, int recordSize, const QString& name);

template <typename Record>
QList<Record> ParseRecords(const QByteArray& bytes, const QString& name)
{
    CheckWholeRecords(bytes.size(), Record::Size, name);
    QList<Record> records;
    records.reserve(bytes.size() / Record::Size);
    for (qsizetype at = 0; at + Record::Size <= bytes.size(); at += Record::Size)
        records.append(Record::FromBytes(bytes.constData() + at));
    return records;
}

template <typename Record>
QByteArray SerializeRecords(const QList<Record>& records)
{
    QByteArray bytes(records.size() * Record::Size, '\0');
    for (qsizetype i = 0; i < records.size(); ++i)
        records[i].ToBytes(bytes.data() + i * Record::Size);
    return bytes;
}

// Every record of the file at `path`, in file order.
template <typename Record>
QList<Record> ReadRecords(const QString& path)
{
    return ParseRecords<Record>(ReadWholeFile(path), path);
}

template <typename Record>
void WriteRecords(const QString& path, const QList<Record>& records)
{
    WriteWholeFile(path, SerializeRecords(records));
}
