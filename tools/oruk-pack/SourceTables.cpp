/*
 * Reads the three tab-separated source tables into records, each paired with its line number.
 * readRows drops blank and "#" lines, requires the exact column count and trims each field. Each
 * table reader then converts and checks the fields and throws SourceError with the file and line
 * at the first bad one, so a table is either read whole or not at all.
 */
#include "SourceTables.h"

#include "SourceText.h"
#include "content/ContentCatalog.h"
#include "content/TextHelpers.h"

#include <QHash>

#include <limits>

namespace {
// The fields of every table line that is not empty or a comment.
QList<QPair<int, QStringList>> readRows(const QString& path, int columns)
{
    QList<QPair<int, QStringList>> rows;
    for (const SourceLine& line : readSourceLines(path)) {
        // A line of only blanks or control characters is skipped. "#" counts only in the first
        // column, before trimming.
        if (trimControlAndBlank(line.text).isEmpty() || line.text.startsWith('#'))
            continue;
        // Splitting before trimming keeps empty fields: "1\t\tA\tcat" has four fields, and the
        // second is empty.
        QStringList fields = line.text.split('\t');
        if (fields.size() != columns) {
            throw SourceError(path, line.number,
                              QStringLiteral("%1 tab-separated columns expected, %2 found").arg(columns).arg(fields.size()));
        }
        // Trims blanks around each field, so "  cat " is stored as "cat".
        for (QString& field : fields)
            field = field.trimmed();
        rows.append({line.number, fields});
    }
    return rows;
}

qint32 readNumber(const QString& path, int line, const QString& what, const QString& text)
{
    bool ok = false;
    // Read as 64 bits first, so a value beyond 32 bits is caught: "3000000000" parses but fails
    // the range check.
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        throw SourceError(path, line, QStringLiteral("%1 \"%2\" is not a 32-bit whole number").arg(what, text));
    return qint32(value);
}

void requireText(const QString& path, int line, const QString& what, const QString& text)
{
    if (text.isEmpty())
        throw SourceError(path, line, QStringLiteral("%1 is empty").arg(what));
}
}

QList<SourceRecord<WordRecord>> readWordsTable(const QString& path)
{
    QList<SourceRecord<WordRecord>> records;
    // Remembers the first line of each number, so a duplicate reports both lines.
    QHash<qint32, int> lineOfNumber;
    for (const auto& [line, f] : readRows(path, 4)) {
        WordRecord r;
        r.number = readNumber(path, line, QStringLiteral("word number"), f[0]);
        if (lineOfNumber.contains(r.number))
            throw SourceError(path, line, QStringLiteral("word number %1 is already on line %2").arg(r.number).arg(lineOfNumber[r.number]));
        lineOfNumber.insert(r.number, line);
        // The note and the category may be empty but not too long; the word must be neither empty
        // nor too long.
        checkFieldText(path, line, QStringLiteral("note"), f[1], WordRecord::NoteLength);
        checkFieldText(path, line, QStringLiteral("category"), f[2], WordRecord::CategoryLength);
        requireText(path, line, QStringLiteral("word"), f[3]);
        checkFieldText(path, line, QStringLiteral("word"), f[3], WordRecord::WordLength);
        r.note = f[1];
        r.category = f[2];
        r.word = f[3];
        records.append({r, line});
    }
    return records;
}

QList<SourceRecord<RangeRecord>> readRangesTable(const QString& path)
{
    QList<SourceRecord<RangeRecord>> records;
    for (const auto& [line, f] : readRows(path, 3)) {
        RangeRecord r;
        r.first = readNumber(path, line, QStringLiteral("first word number"), f[0]);
        r.last = readNumber(path, line, QStringLiteral("last word number"), f[1]);
        // Equal numbers are allowed: "7 7 name" is a one-word range.
        if (r.first > r.last)
            throw SourceError(path, line, QStringLiteral("first word number %1 is after the last, %2").arg(r.first).arg(r.last));
        requireText(path, line, QStringLiteral("range name"), f[2]);
        checkFieldText(path, line, QStringLiteral("range name"), f[2], RangeRecord::NameLength);
        r.name = f[2];
        records.append({r, line});
    }
    return records;
}

QList<SourceRecord<TipRecord>> readTipsTable(const QString& path)
{
    QList<SourceRecord<TipRecord>> records;
    for (const auto& [line, f] : readRows(path, 3)) {
        TipRecord r;
        requireText(path, line, QStringLiteral("tip file name"), f[0]);
        checkFieldText(path, line, QStringLiteral("tip file name"), f[0], TipRecord::FileNameLength);
        // Refused when StripExtension leaves the name unchanged (no extension) or empty (only an
        // extension).
        if (StripExtension(f[0]) == f[0] || StripExtension(f[0]).isEmpty())
            throw SourceError(path, line, QStringLiteral("tip file name \"%1\" needs a name and an extension").arg(f[0]));
        // Either separator is refused, so the name stays a single file inside tips/.
        if (f[0].contains('/') || f[0].contains('\\'))
            throw SourceError(path, line, QStringLiteral("tip file name \"%1\" must not name a folder").arg(f[0]));
        // The kind is checked here, so the builder and checker receive only known kinds from this
        // table.
        if (TipKindOf(f[1]) == TipKind::Unknown)
            throw SourceError(path, line, QStringLiteral("tip kind \"%1\" is none of KVX, JPG, HTM").arg(f[1]));
        checkFieldText(path, line, QStringLiteral("description"), f[2], TipRecord::DescriptionLength);
        r.fileName = f[0];
        r.kind = f[1];
        r.description = f[2];
        records.append({r, line});
    }
    return records;
}
