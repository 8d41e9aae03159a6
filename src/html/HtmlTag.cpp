/*
 * Scans one tag starting at its "<", collecting the lower-case name and, on request, the
 * attributes with entity-decoded values, and reports where the tag ends so the caller can continue
 * scanning from there. findEndTag finds a closing tag regardless of case, or gives the text's end.
 */
#include "HtmlTag.h"

#include "HtmlEntities.h"

bool isHtmlSpace(QChar c)
{
    // Any code unit up to 32 counts as space, so control characters separate names and attributes
    // just as blanks do.
    return c.unicode() <= 32;
}

bool isTagNameChar(QChar c)
{
    return !isHtmlSpace(c) && c != QLatin1Char('>') && c != QLatin1Char('/') && c != QLatin1Char('=');
}

HtmlTag readHtmlTag(const QString& s, qsizetype start, bool wantAttributes)
{
    HtmlTag tag;
    const qsizetype n = s.size();
    qsizetype i = start + 1;
    const qsizetype nameStart = i;
    // A leading "/" stays in the name, so an end tag reads as "/title".
    if (i < n && s.at(i) == QLatin1Char('/'))
        ++i;
    while (i < n && isTagNameChar(s.at(i)))
        ++i;
    tag.name = s.mid(nameStart, i - nameStart).toLower();
    while (i < n && s.at(i) != QLatin1Char('>')) {
        const QChar c = s.at(i);
        // Slashes between attributes are skipped like spaces, so a self-closing "/>" needs no
        // special case.
        if (isHtmlSpace(c) || c == QLatin1Char('/')) {
            ++i;
            continue;
        }
        const qsizetype keyStart = i;
        while (i < n && isTagNameChar(s.at(i)))
            ++i;
        if (i == keyStart) {  // a stray "="
            ++i;
            continue;
        }
        const QString key = s.mid(keyStart, i - keyStart);
        while (i < n && isHtmlSpace(s.at(i)))
            ++i;
        // An attribute written without "=" is stored with an empty value.
        QString value;
        if (i < n && s.at(i) == QLatin1Char('=')) {
            ++i;
            while (i < n && isHtmlSpace(s.at(i)))
                ++i;
            if (i < n && (s.at(i) == QLatin1Char('"') || s.at(i) == QLatin1Char('\''))) {
                const QChar quote = s.at(i);
                const qsizetype close = s.indexOf(quote, i + 1);
                // A quoted value runs to the matching quote and may hold ">" or the other quote;
                // with no closing quote it takes the rest of the text.
                const qsizetype stop = close < 0 ? n : close;
                value = s.mid(i + 1, stop - i - 1);
                i = close < 0 ? n : close + 1;
            } else {
                const qsizetype valueStart = i;
                while (i < n && !isHtmlSpace(s.at(i)) && s.at(i) != QLatin1Char('>'))
                    ++i;
                value = s.mid(valueStart, i - valueStart);
            }
        }
        // The whole tag is walked even without attributes so that end is right; with duplicate
        // names the last one wins, as insert replaces the earlier entry.
        if (wantAttributes)
            tag.attributes.insert(key.toLower(), decodeHtmlEntities(value));
    }
    tag.end = i < n ? i + 1 : n;
    return tag;
}

qsizetype findEndTag(const QString& s, qsizetype from, QLatin1String endTag)
{
    const qsizetype at = s.indexOf(endTag, from, Qt::CaseInsensitive);
    // Giving the text's length when nothing is found lets callers take everything up to the
    // returned index without a separate check.
    return at < 0 ? s.size() : at;
}

