#include "LongRunBreaker.h"

namespace {

bool breaksRun(char16_t c)
{
    return c <= 32 || c == 0x200B || c == 0x3000 || (c >= 0x2E80 && c <= 0x9FFF);
}

// Skips markup that starts at s[i] == '<'; returns the index after it.
qsizetype skipMarkup(const QString& s, qsizetype i)
{
    const qsizetype n = s.size();
    const QStringView view(s);  // views: no copy per tag
    if (view.mid(i, 4) == QLatin1String("<!--")) {
        const qsizetype close = s.indexOf(QLatin1String("-->"), i + 4);
        return close < 0 ? n : close + 3;
    }
    const qsizetype gt = s.indexOf(QLatin1Char('>'), i + 1);
    const qsizetype end = gt < 0 ? n : gt + 1;
    // Raw text elements: their contents are not shown as text.
    for (const char* name : {"script", "style", "title"}) {
        const QLatin1String tag(name);
        if (view.mid(i + 1, tag.size()).compare(tag, Qt::CaseInsensitive) == 0
            && (i + 1 + tag.size() >= n || !s.at(i + 1 + tag.size()).isLetterOrNumber())) {
            const qsizetype close = s.indexOf(QLatin1String("</") + tag, end, Qt::CaseInsensitive);
            return close < 0 ? n : close;
        }
    }
    return end;
}

// A character reference starting at s[i] == '&' is one unit; returns its end.
qsizetype skipReference(const QString& s, qsizetype i)
{
    const qsizetype semi = s.indexOf(QLatin1Char(';'), i + 1);
    return semi > i && semi - i <= 10 ? semi + 1 : i + 1;
}

}

QString insertBreakOpportunities(const QString& text, TextKind kind)
{
    const qsizetype n = text.size();
    QString out;
    bool changed = false;
    qsizetype copied = 0;  // text[0, copied) is in `out`
    qsizetype run = 0;     // units since the last break opportunity
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = text.at(i).unicode();
        if (kind == TextKind::Html && c == '<') {
            i = skipMarkup(text, i);
            continue;
        }
        if (breaksRun(c)) {
            run = 0;
            ++i;
            continue;
        }
        const qsizetype next = kind == TextKind::Html && c == '&' ? skipReference(text, i) : i + 1;
        ++run;
        if (run > kLongRun && (run - kLongRun) % kBreakEvery == 0) {
            if (!changed) {
                out.reserve(n + n / kBreakEvery + 16);
                changed = true;
            }
            out += QStringView(text).mid(copied, i - copied);
            out += kInsertedBreak;
            copied = i;
        }
        i = next;
    }
    if (!changed)
        return text;
    out += QStringView(text).mid(copied);
    return out;
}
