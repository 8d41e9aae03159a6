#pragma once
// The two tables of the Test: "vranges.dat" (the categories with their word
// ranges) and "vdata.dat" (the words), and the look-ups the Test makes in
// them. Reading throws AppError when a file cannot be read or ends in a
// partial record.

#include "content/Records.h"

#include <QList>
#include <QString>

class TestTables {
public:
    static QList<RangeRecord> readRanges(const QString& path);
    static QList<WordRecord> readWords(const QString& path);

    // The category named `name`: for "ALL CATEGORIES" (in any case) the
    // record stored exactly so, for any other name the first whose name
    // matches without regard to case. Null when none matches.
    static const RangeRecord* findCategory(const QList<RangeRecord>& ranges, const QString& name);

    // The first and the last record of word `number`; null when none.
    static const WordRecord* firstWord(const QList<WordRecord>& words, qint32 number);
    static const WordRecord* lastWord(const QList<WordRecord>& words, qint32 number);

    // The records found point into the list: a list that is about to go
    // cannot be searched.
    static const RangeRecord* findCategory(QList<RangeRecord>&&, const QString&) = delete;
    static const WordRecord* firstWord(QList<WordRecord>&&, qint32) = delete;
    static const WordRecord* lastWord(QList<WordRecord>&&, qint32) = delete;
};
