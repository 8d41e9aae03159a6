/*
 * Splits a UTF-8 source file into numbered lines and builds the "FILE:LINE: reason" errors for
 * them. The whole file is decoded before splitting, so a bad byte fails the file as a whole,
 * without a line number.
 */
#include "SourceText.h"

#include "content/RecordFile.h"
#include "platform/Windows1252.h"

#include <QStringDecoder>

QList<SourceLine> readSourceLines(const QString& path)
{
    const QByteArray bytes = readWholeFile(path);
    // A stateful decoder is used because it reports invalid bytes through hasError().
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw AppError(QStringLiteral("%1: not a UTF-8 text file").arg(path), ErrorKind::Corrupted);
    // A leading byte order mark is dropped so that it does not become part of the first field.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    QList<SourceLine> lines;
    qsizetype start = 0;
    int number = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != '\r' && c != '\n')
            continue;
        // E.g. "a\r\nb\n" gives 1 "a" and 2 "b"; for CR LF the LF is skipped below so that it does
        // not end an extra empty line.
        lines.append({number++, text.mid(start, i - start)});
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append({number, text.mid(start)});
    return lines;
}

AppError SourceError(const QString& path, int line, const QString& reason)
{
    return AppError(QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(reason), ErrorKind::Corrupted);
}

void checkFieldText(const QString& path, int line, const QString& what, const QString& text, int capacity)
{
    if (!isWindows1252(text))
        throw SourceError(path, line, QStringLiteral("%1 \"%2\" has a character outside Windows-1252").arg(what, text));
    if (text.size() > capacity) {
        throw SourceError(path, line, QStringLiteral("%1 \"%2\" is %3 characters long; the field holds %4")
                                          .arg(what, text).arg(text.size()).arg(capacity));
    }
}
