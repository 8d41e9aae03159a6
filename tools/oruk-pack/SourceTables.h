#pragma once
// The tab-separated source tables of the content tool. Empty lines and lines
// that start with "#" are skipped; fields are trimmed of surrounding blanks.
// A bad line throws AppError "FILE:LINE: reason"; a text longer than its
// record field is refused, never cut.
//
//   words.tsv   number, note, category, word
//   ranges.tsv  first, last, name
//   tips.tsv    file name with extension, kind (KVX, JPG or HTM), description

#include "content/Records.h"

#include <QList>
#include <QString>

// A record with the source line it came from.
template <typename Record>
struct SourceRecord {
    Record record;
    int line = 0;
};

QList<SourceRecord<WordRecord>> readWordsTable(const QString& path);
QList<SourceRecord<RangeRecord>> readRangesTable(const QString& path);
QList<SourceRecord<TipRecord>> readTipsTable(const QString& path);
