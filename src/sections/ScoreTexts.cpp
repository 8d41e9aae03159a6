/*
 * Formats score rows as the Scores list shows them and compares those shown texts, following the
 * system locale.
 */
#include "sections/ScoreTexts.h"

#include <QCollator>
#include <QLocale>

namespace ScoreTexts {

QString numberText(double value)
{
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // The 'g' format drops trailing zeros, so 12.50 becomes "12.5" and 3.0 becomes "3".
    return locale.toString(value, 'g', 15);
}

QStringList rowTexts(const ScoreRecord& record)
{
    return {record.name,
            record.category,
            numberText(record.time) + QStringLiteral(" sec"),
            record.mark,
            numberText(record.percentage) + QStringLiteral(" %"),
            QLocale::system().toString(record.date, QLocale::ShortFormat)};
}

int compareShownTexts(const QString& first, const QString& second)
{
    // Built once on first use. With numeric mode off, digits compare character by character, not
    // as whole numbers.
    static const QCollator collator = [] {
        QCollator made(QLocale::system());
        made.setCaseSensitivity(Qt::CaseInsensitive);
        made.setNumericMode(false);
        return made;
    }();
    return collator.compare(first, second);
}

}
