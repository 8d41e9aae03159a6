/*
 * Builds the texts the Test shows and reads some of them back as numbers. Numbers are written and
 * read with the same system locale and no group separators, so a percentage or a time label made
 * here parses back to its number.
 */
#include "sections/TestTexts.h"

#include <QLocale>

#include <cmath>

namespace TestTexts {

namespace {
QLocale numberLocale()
{
    QLocale locale = QLocale::system();
    // Group separators are left out, so a written number holds only digits and the locale's
    // decimal separator, the same form numberFrom reads.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

double numberFrom(const QString& text)
{
    const QString trimmed = text.trimmed();
    // A blank label, such as the clock before its first tick, reads as 0 and is not handed to the
    // parser.
    if (trimmed.isEmpty())
        return 0;
    return numberLocale().toDouble(trimmed);
}
}

QString displayText(const WordRecord& word)
{
    if (word.category == QLatin1String("British Finger Spelling"))
        return (word.word + QStringLiteral("  (British)")).left(61);
    if (word.category == QLatin1String("American Finger Spelling"))
        return (word.word + QStringLiteral("  (American)")).left(62);
    return word.word;
}

QString StripVariantSuffix(const QString& text)
{
    const qsizetype bracket = text.indexOf(QLatin1Char('('));
    if (bracket < 0)
        return text;
    // std::max stops a text that starts with "(" from asking for a negative length. Its bracket is
    // at 0, so left(0) gives an empty text.
    return text.left(std::max<qsizetype>(bracket - 1, 0));
}

QString markText(int correct, int asked)
{
    return QStringLiteral("%1 / %2").arg(correct).arg(asked);
}

QString percentText(int correct, int asked)
{
    // When asked is 0 this gives 0.00% and never divides by zero. For 2 of 3: 2.0 / 3 * 100 =
    // 66.666…, which is shown as "66.67".
    const double percentage = asked > 0 ? double(correct) / asked * 100 : 0;
    return numberLocale().toString(percentage, 'f', 2) + QLatin1Char('%');
}

double PercentFromLabel(const QString& text)
{
    // std::min keeps the chop within the text, so an empty label chops nothing and reads as 0.
    return numberFrom(text.chopped(std::min<qsizetype>(1, text.size())));
}

QString timeText(double seconds)
{
    // floor drops the fraction, so 7.9 gives 7, which is padded to "07". The width of 2 only pads,
    // so 125 stays "125".
    return QStringLiteral("%1 sec").arg(qint64(std::floor(seconds)), 2, 10, QLatin1Char('0'));
}

double SecondsFromLabel(const QString& text)
{
    // Chopping 3 takes off "sec" and leaves "07 ". numberFrom trims that to "07" and reads 7.
    return numberFrom(text.chopped(std::min<qsizetype>(3, text.size())));
}

}
