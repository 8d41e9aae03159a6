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
QByteArray readWholeFile(const QString& path);

// Writes `bytes` to a new file beside `path`, then replaces `path` with it.
// Throws AppError "Cannot create file ..." or "Cannot write file ...".
void writeWholeFile(const QString& path, const QByteArray& bytes);

// Throws the error that writeWholeFile(path, ...) would meet before writing a
// byte: "Cannot open file ..." when the file, or its folder, refuses a new
// version. Changes nothing on disk.
void checkWholeFileWritable(const QString& path);

// Test seam: called after each block of a whole-file write with the bytes
// written so far; a test throws from it to make the write fail part-way.
// Returns the function it replaces.
using WriteProgressFunction = std::function<void(qint64 bytesWritten)>;
WriteProgressFunction setWriteProgressFunction(WriteProgressFunction progress);

// Throws AppError (Corrupted) when the bytes end in a partial record;
// `name` names the file in that message.
void checkWholeRecords(qsizetype byteCount, int recordSize, const QString& name);

template <typename Record>
QList<Record> parseRecords(const QByteArray& bytes, const QString& name)
{
    checkWholeRecords(bytes.size(), Record::Size, name);
    QList<Record> records;
    records.reserve(bytes.size() / Record::Size);
    for (qsizetype at = 0; at + Record::Size <= bytes.size(); at += Record::Size)
        records.append(Record::fromBytes(bytes.constData() + at));
    return records;
}

template <typename Record>
QByteArray serializeRecords(const QList<Record>& records)
{
    QByteArray bytes(records.size() * Record::Size, '\0');
    for (qsizetype i = 0; i < records.size(); ++i)
        records[i].toBytes(bytes.data() + i * Record::Size);
    return bytes;
}

// Every record of the file at `path`, in file order.
template <typename Record>
QList<Record> readRecords(const QString& path)
{
    return parseRecords<Record>(readWholeFile(path), path);
}

template <typename Record>
void writeRecords(const QString& path, const QList<Record>& records)
{
    writeWholeFile(path, serializeRecords(records));
}
