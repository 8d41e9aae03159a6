/*
 * Decodes character references in one pass: numeric ones in decimal or hex, and a small fixed
 * table of named ones looked up without regard to case. Text with no '&' is returned as it is.
 */
#include "HtmlEntities.h"

#include <QHash>

QString decodeHtmlEntities(const QString& text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    static const QHash<QString, QChar> named = {
        {"amp", QChar('&')}, {"lt", QChar('<')}, {"gt", QChar('>')}, {"quot", QChar('"')},
        {"apos", QChar('\'')}, {"nbsp", QChar(0xA0)}, {"copy", QChar(0xA9)}, {"reg", QChar(0xAE)},
    };
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const qsizetype semi = c == QLatin1Char('&') ? text.indexOf(QLatin1Char(';'), i + 1) : -1;
        // Only a ';' within 10 characters of the '&' closes a reference, so at most 9 characters
        // lie between them. "&#xE9;" gives ref "#xE9".
        if (semi > i + 1 && semi - i <= 10) {
            const QString ref = text.mid(i + 1, semi - i - 1);
            bool ok = false;
            uint code = 0;
            if (ref.startsWith(QLatin1Char('#')))
                code = (ref.size() > 1 && (ref.at(1) == QLatin1Char('x') || ref.at(1) == QLatin1Char('X')))
                    ? ref.mid(2).toUInt(&ok, 16) : ref.mid(1).toUInt(&ok, 10);
            // Zero, values beyond 0x10FFFF and surrogates are refused. Such a "#..." ref then also
            // misses the named table, so it is copied unchanged, one character at a time.
            if (ok && code > 0 && code <= 0x10FFFF && !QChar::isSurrogate(code)) {
                out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
                i = semi;
                continue;
            }
            const auto found = named.constFind(ref.toLower());
            if (found != named.constEnd()) {
                out += *found;
                i = semi;
                continue;
            }
        }
        out += c;
    }
    return out;
}
