/*
 * Reads the sample tables line by line: each file is read whole as UTF-8, CR LF is folded to LF
 * and the text split, so a refused line's number is its 1-based place in that split. Fields are
 * split on tabs and not trimmed.
 */
#include "SampleSources.h"

#include "platform/AppError.h"

#include <QFile>
#include <QRegularExpression>

namespace SampleSources {

namespace {
QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString()), ErrorKind::InputOutput);
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A final line break leaves an empty last string, which isSkipped drops.
    return text.split(QLatin1Char('\n'));
}

bool isSkipped(const QString& line)
{
    // "#" counts only as the first character; "  # x" is read as data.
    return line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'));
}

[[noreturn]] void refuse(const QString& path, int line, const QString& reason)
{
    throw AppError(QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(reason), ErrorKind::Corrupted);
}
}

QStringList readWords(const QString& wordsTsv)
{
    QStringList words;
    const QStringList lines = readLines(wordsTsv);
    for (int i = 0; i < lines.size(); ++i) {
        if (isSkipped(lines[i]))
            continue;
        const QStringList fields = lines[i].split(QLatin1Char('\t'));
        // E.g. "1\tn\tc\tHello" gives "Hello"; a fifth field or an empty word is refused.
        if (fields.size() != 4 || fields[3].isEmpty())
            refuse(wordsTsv, i + 1, QStringLiteral("expected number, note, category and word"));
        words.append(fields[3]);
    }
    return words;
}

std::vector<Tip> readTips(const QString& tipsTsv)
{
    std::vector<Tip> tips;
    const QStringList lines = readLines(tipsTsv);
    for (int i = 0; i < lines.size(); ++i) {
        if (isSkipped(lines[i]))
            continue;
        const QStringList fields = lines[i].split(QLatin1Char('\t'));
        if (fields.size() != 3 || fields[0].isEmpty())
            refuse(tipsTsv, i + 1, QStringLiteral("expected file name, kind and description"));
        // The description is required only through the field count; kind is not checked here.
        tips.push_back({fields[0], fields[1]});
    }
    return tips;
}

QStringList pagePictures(const QString& pagePath)
{
    // Only a double-quoted src is captured; the pattern is compiled once.
    static const QRegularExpression image(QStringLiteral(R"re(<img\b[^>]*\bsrc\s*=\s*"([^"]+)")re"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList pictures;
    // [^>]* also matches line breaks, so a tag spread over several lines is still found.
    const QString page = readLines(pagePath).join(QLatin1Char('\n'));
    for (auto match = image.globalMatch(page); match.hasNext();)
        pictures.append(match.next().captured(1));
    return pictures;
}

}
