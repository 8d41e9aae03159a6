#pragma once
// "scores.dat", the table of high scores: the one file the program keeps
// across runs. Reading lists every whole record, even of a file cut short;
// writing replaces the whole table at once (see RecordFile.h), so that an
// interrupted write leaves either the old table or the new one, never a mix.

#include "content/Records.h"

#include <QList>
#include <QString>

class ScoreFile {
public:
    explicit ScoreFile(QString path);

    bool exists() const;

    // The whole records in file order; bytes after the last whole record
    // are counted in extraBytes() and never touched.
    QList<ScoreRecord> readWholeRecords();
    qsizetype extraBytes() const { return m_extraBytes; }

    // The records of an undamaged table. Throws AppError (Corrupted)
    // "scores.dat is damaged: N bytes after the last whole record" when the
    // file ends in a partial record, so that nothing rewrites such a file.
    QList<ScoreRecord> readForRewrite();

    // Creates the table empty when it does not exist.
    void createIfMissing();

    // Throws "Cannot open file ..." when the table could not be replaced
    // (see checkWholeFileWritable), so that a caller finds out before it
    // asks anyone for anything.
    void checkWritable();

    // Replaces the table with `records`.
    void write(const QList<ScoreRecord>& records);

private:
    QString m_path;
    qsizetype m_extraBytes = 0;
};
