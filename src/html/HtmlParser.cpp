#include "HtmlParser.h"

#include "FormReader.h"
#include "HtmlTag.h"
#include "NestingGuard.h"

#include <QHash>
#include <QSet>

namespace {

QStringList includeParams(const QString& body)
{
    QStringList params;
    QString current;
    QChar quote;
    for (QChar c : body) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                current += c;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (isHtmlSpace(c)) {
            if (!current.isEmpty())
                params << current;
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        params << current;
    return params;
}

}

QString THtmlParser::decodeEntities(const QString& text)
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
        if (semi > i + 1 && semi - i <= 10) {
            const QString ref = text.mid(i + 1, semi - i - 1);
            bool ok = false;
            uint code = 0;
            if (ref.startsWith(QLatin1Char('#')))
                code = (ref.size() > 1 && (ref.at(1) == QLatin1Char('x') || ref.at(1) == QLatin1Char('X')))
                    ? ref.mid(2).toUInt(&ok, 16) : ref.mid(1).toUInt(&ok, 10);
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

ParsedPage THtmlParser::parseHtml(const QString& text) const
{
    ParsedPage page;
    const QString& s = text;
    const qsizetype n = s.size();
    QString out;           // built only once an include changes the text
    qsizetype copied = 0;  // s[0, copied) is already in `out`
    bool rewritten = false;
    NestingGuard guard;
    FormReader forms(page.forms);
    // Replaces s[from, to) in the output.
    const auto replace = [&](qsizetype from, qsizetype to, const QString& with) {
        if (!rewritten) {
            out.reserve(n);
            rewritten = true;
        }
        out += QStringView(s).mid(copied, from - copied);
        out += with;
        copied = to;
    };

    qsizetype i = 0;
    while (i < n) {
        const qsizetype lt = s.indexOf(QLatin1Char('<'), i);
        if (lt < 0 || lt + 1 >= n)
            break;
        if (s.at(lt + 1) == QLatin1Char('!')) {
            if (s.mid(lt, 4) != QLatin1String("<!--")) {
                const qsizetype gt = s.indexOf(QLatin1Char('>'), lt);
                i = gt < 0 ? n : gt + 1;
                continue;
            }
            const qsizetype close = s.indexOf(QLatin1String("-->"), lt + 4);
            const qsizetype end = close < 0 ? n : close + 3;
            if (onInclude && lt + 4 < n && s.at(lt + 4) == QLatin1Char('#')) {
                const QString body = s.mid(lt + 5, (close < 0 ? n : close) - lt - 5);
                QStringList words = includeParams(body);
                const QString command = words.isEmpty() ? QString() : words.takeFirst();
                QString replacement;
                onInclude(command, words, replacement);
                replace(lt, end, replacement);
            }
            i = end;
            continue;
        }
        const QChar first = s.at(lt + 1);
        const bool endTag = first == QLatin1Char('/');
        if (!first.isLetter() && !(endTag && lt + 2 < n && s.at(lt + 2).isLetter())) {
            i = lt + 1;
            continue;
        }
        // Only a few tags matter; the rest are skipped without reading
        // their attributes.
        static const QSet<QString> wanted = {"a", "img", "meta", "base", "body", "title", "bgsound", "script", "style", "input", "link",
                                              "form", "select", "textarea", "button"};
        const qsizetype nameStart = lt + (endTag ? 2 : 1);
        qsizetype nameEnd = nameStart;
        while (nameEnd < n && isTagNameChar(s.at(nameEnd)))
            ++nameEnd;
        const QString name = s.mid(nameStart, nameEnd - nameStart).toLower();
        const bool interesting = !endTag && wanted.contains(name);
        const HtmlTag tag = readHtmlTag(s, lt, interesting);
        i = tag.end;
        if (!endTag && (name == QLatin1String("input") || name == QLatin1String("select")
                        || name == QLatin1String("textarea") || name == QLatin1String("button"))) {
            // The control, with its options or text, becomes one inline object.
            const FormReader::Read control = forms.readControl(s, tag);
            replace(lt, control.end, control.replacement);
            i = control.end;
            continue;
        }
        if (!guard.admit(name, endTag)) {
            replace(lt, tag.end, QString());
            continue;
        }
        if (endTag && name == QLatin1String("form"))
            forms.closeForm();
        if (!interesting)
            continue;
        const auto attr = [&](const char* key) { return tag.attributes.value(QLatin1String(key)); };
        if (name == QLatin1String("a")) {
            if (tag.attributes.contains(QStringLiteral("href")) && !page.linkTargets.contains(attr("href")))
                page.linkTargets.insert(attr("href"), attr("target"));
        } else if (name == QLatin1String("img")) {
            if (!attr("src").isEmpty())
                page.pictureSources << attr("src");
        } else if (name == QLatin1String("form")) {
            forms.openForm(tag);

        } else if (name == QLatin1String("meta")) {
            if (onMeta)
                onMeta(attr("http-equiv"), attr("name"), attr("content"));
        } else if (name == QLatin1String("base")) {
            if (tag.attributes.contains(QStringLiteral("href")))
                page.base = attr("href");
            if (tag.attributes.contains(QStringLiteral("target")))
                page.baseTarget = attr("target");
        } else if (name == QLatin1String("body")) {
            if (page.bodyColor.isEmpty())
                page.bodyColor = attr("bgcolor");
            if (page.bodyBackground.isEmpty())
                page.bodyBackground = attr("background");
            if (page.bodyText.isEmpty())
                page.bodyText = attr("text");
            if (page.bodyLink.isEmpty())
                page.bodyLink = attr("link");
            if (page.bodyVisitedLink.isEmpty())
                page.bodyVisitedLink = attr("vlink");
            if (!page.bodyBackground.isEmpty())
                page.pictureSources << page.bodyBackground;
        } else if (name == QLatin1String("title")) {
            const qsizetype end = findEndTag(s, i, QLatin1String("</title"));
            if (page.title.isEmpty())
                page.title = decodeEntities(s.mid(i, end - i)).simplified();
            i = end;
        } else if (name == QLatin1String("bgsound")) {
            if (onSound && !attr("src").isEmpty()) {
                bool ok = false;
                int loop = attr("loop").toInt(&ok);
                if (!ok)
                    loop = attr("loop").compare(QLatin1String("infinite"), Qt::CaseInsensitive) == 0 ? -1 : 1;
                onSound(attr("src"), loop, false);
            }
        } else if (name == QLatin1String("script")) {
            const qsizetype end = findEndTag(s, i, QLatin1String("</script"));
            if (onScript)
                onScript(attr("name"), attr("language"), s.mid(i, end - i));
            i = end;
        } else if (name == QLatin1String("link")) {
            // Qt reads a linked style sheet only when its type is named.
            if (attr("rel").split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(QLatin1String("stylesheet"), Qt::CaseInsensitive)
                && attr("type").isEmpty() && !attr("href").isEmpty())
                replace(lt, tag.end, QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"%1\">")
                                         .arg(attr("href").toHtmlEscaped()));
        } else if (name == QLatin1String("style")) {
            i = findEndTag(s, i, QLatin1String("</style"));
        }
    }
    if (rewritten) {
        out += QStringView(s).mid(copied);
        page.html = out;
    } else {
        page.html = text;
    }
    return page;
}
