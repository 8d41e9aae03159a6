/*
 * Scans the tips table as fixed-size records of TipRecord::Size bytes. It upper-cases each
 * record's file name without its extension and compares it with the upper-cased tip name,
 * returning the first match. Reaching the end gives none, while a partial last record raises a
 * read error.
 */
#include "sections/TipsTable.h"

#include "content/TextHelpers.h"
#include "platform/FileErrors.h"

#include <QFile>

std::optional<TipRecord> FindTipRecord(const QString& tableFile, const QString& tipName)
{
    QFile file(tableFile);
    openFileForReading(file);
    const QString wanted = upperCaseAscii(tipName);
    while (!file.atEnd()) {
        const QByteArray bytes = file.read(TipRecord::Size);
        // A read shorter than a record means the file ends inside one.
        if (bytes.size() != TipRecord::Size)
            throw cannotReadFile(tableFile, QStringLiteral("The file ends inside a tip record."));
        TipRecord record = TipRecord::fromBytes(bytes.constData());
        if (upperCaseAscii(StripExtension(record.fileName)) == wanted)
            return record;
    }
    return std::nullopt;
}
