/*
 * Scans a page's text once, from each '<' to the next, and looks up start-tag names in a fixed
 * table. Only the tags listed there are read further: their handlers record links, pictures, the
 * base, body colours, the title and form controls into ParsedPage, or pass META tags, sounds,
 * scripts and includes to the host. PageScan builds the rewritten text only after the first
 * replacement: a server-side include, a form control, a fixed-up style-sheet link, or a tag that
 * NestingGuard refuses. The rewritten text is returned in ParsedPage::html.
 */
#include "HtmlParser.h"

#include "FormReader.h"
#include "HtmlEntities.h"
#include "HtmlTag.h"
#include "NestingGuard.h"

#include <QHash>

namespace {

// Splits the text on HTML spaces, and quotes hold spaces together. 'include file="a b.html"' gives
// "include" and "file=a b.html". A quote that is never closed takes in the rest of the text.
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

// One reading of a page: the text, what has been found, and the rewritten
// text, built only once something in the page is replaced.
class PageScan {
public:
    // FormReader is bound to page.forms, so `page` has to be declared before `forms`, since
    // members are built in declaration order.
    PageScan(const QString& text, HtmlDocumentHost& host)
        : s(text)
        , host(host)
        , forms(page.forms)
    {
    }

    // Replaces s[from, to) in the output.
    void replace(qsizetype from, qsizetype to, const QString& with)
    {
        if (!m_rewritten) {
            m_out.reserve(s.size());
            m_rewritten = true;
        }
        // The untouched text since the last replacement is copied first. Each replacement
        // therefore has to start at or after the end of the one before.
        m_out += QStringView(s).mid(m_copied, from - m_copied);
        m_out += with;
        m_copied = to;
    }

    ParsedPage finish()
    {
        if (m_rewritten) {
            m_out += QStringView(s).mid(m_copied);
            page.html = m_out;
        } else {
            // When nothing was replaced, the input is handed back whole, without being copied
            // piece by piece.
            page.html = s;
        }
        return std::move(page);
    }

    const QString& s;
    HtmlDocumentHost& host;
    ParsedPage page;
    FormReader forms;
    NestingGuard guard;

private:
    QString m_out;
    qsizetype m_copied = 0;  // s[0, m_copied) is already in m_out
    bool m_rewritten = false;
};

// A tag's handler: reads the start tag `tag`, which begins at s[start], and
// returns where the scan goes on (tag.end, or past the element's text).
using TagHandler = qsizetype (*)(PageScan& scan, const HtmlTag& tag, qsizetype start);

qsizetype readLink(PageScan& scan, const HtmlTag& tag, qsizetype)
{
    // The first link to an href decides that href's target.
    if (tag.has("href") && !scan.page.linkTargets.contains(tag.value("href")))
        scan.page.linkTargets.insert(tag.value("href"), tag.value("target"));
    return tag.end;
}

qsizetype readImage(PageScan& scan, const HtmlTag& tag, qsizetype)
{
    if (!tag.value("src").isEmpty())
        scan.page.pictureSources << tag.value("src");
    return tag.end;
}

qsizetype readForm(PageScan& scan, const HtmlTag& tag, qsizetype)
{
    scan.forms.openForm(tag);
    return tag.end;
}

qsizetype readMeta(PageScan& scan, const HtmlTag& tag, qsizetype)
{
    scan.host.meta(tag.value("http-equiv"), tag.value("name"), tag.value("content"));
    return tag.end;
}

qsizetype readBase(PageScan& scan, const HtmlTag& tag, qsizetype)
{
    if (tag.has("href"))
        scan.page.base = tag.value("href");
    if (tag.has("target"))
        scan.page.baseTarget = tag.value("target");
    return tag.end;
}

qsizetype readBody(PageScan& scan, const HtmlTag& tag, qsizetype)
{
    ParsedPage& page = scan.page;
    // The first BODY that sets a value wins.
    const auto take = [&](QString& field, const char* key) {
        if (field.isEmpty())
            field = tag.value(key);
    };
    take(page.bodyColor, "bgcolor");
    take(page.bodyBackground, "background");
    take(page.bodyText, "text");
    take(page.bodyLink, "link");
    take(page.bodyVisitedLink, "vlink");
    if (!page.bodyBackground.isEmpty())
        page.pictureSources << page.bodyBackground;
    return tag.end;
}

qsizetype readTitle(PageScan& scan, const HtmlTag& tag, qsizetype)
{
    const qsizetype end = findEndTag(scan.s, tag.end, QLatin1String("</title"));
    // The first TITLE wins. The handler returns the end tag's position, so the main loop reads
    // "</title>" next.
    if (scan.page.title.isEmpty())
        scan.page.title = decodeHtmlEntities(scan.s.mid(tag.end, end - tag.end)).simplified();
    return end;
}

qsizetype readSound(PageScan& scan, const HtmlTag& tag, qsizetype)
{
    const QString src = tag.value("src");
    if (src.isEmpty())
        return tag.end;
    bool ok = false;
    // A numeric loop count is passed through as it is; "infinite" gives -1, and anything else
    // gives 1.
    int loop = tag.value("loop").toInt(&ok);
    if (!ok)
        loop = tag.value("loop").compare(QLatin1String("infinite"), Qt::CaseInsensitive) == 0 ? -1 : 1;
    scan.host.sound(src, loop, false);
    return tag.end;
}

qsizetype readScript(PageScan& scan, const HtmlTag& tag, qsizetype)
{
    const qsizetype end = findEndTag(scan.s, tag.end, QLatin1String("</script"));
    scan.host.script(tag.value("name"), tag.value("language"), scan.s.mid(tag.end, end - tag.end));
    return end;
}

qsizetype readStyleSheetLink(PageScan& scan, const HtmlTag& tag, qsizetype start)
{
    // Qt reads a linked style sheet only when its type is named.
    if (tag.value("rel").split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(QLatin1String("stylesheet"), Qt::CaseInsensitive)
        && tag.value("type").isEmpty() && !tag.value("href").isEmpty())
        scan.replace(start, tag.end, QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"%1\">")
                                         .arg(tag.value("href").toHtmlEscaped()));
    return tag.end;
}

qsizetype skipStyle(PageScan& scan, const HtmlTag& tag, qsizetype)
{
    // The style's contents are skipped, so any tags inside them are never looked up.
    return findEndTag(scan.s, tag.end, QLatin1String("</style"));
}

// A form control, with its options or text, becomes one inline object.
qsizetype readFormControl(PageScan& scan, const HtmlTag& tag, qsizetype start)
{
    const FormReader::Read control = scan.forms.readControl(scan.s, tag);
    scan.replace(start, control.end, control.replacement);
    return control.end;
}

// Only these tags matter; the rest are skipped without reading their
// attributes. Form controls are read before the nesting guard sees them.
struct TagRule {
    TagHandler handler;
    bool formControl = false;
};

const QHash<QString, TagRule>& tagRules()
{
    static const QHash<QString, TagRule> rules = {
        {"a", {readLink}}, {"img", {readImage}}, {"form", {readForm}}, {"meta", {readMeta}},
        {"base", {readBase}}, {"body", {readBody}}, {"title", {readTitle}}, {"bgsound", {readSound}},
        {"script", {readScript}}, {"link", {readStyleSheetLink}}, {"style", {skipStyle}},
        {"input", {readFormControl, true}}, {"select", {readFormControl, true}},
        {"textarea", {readFormControl, true}}, {"button", {readFormControl, true}},
    };
    return rules;
}

// A comment starting at s[start]; a server-side include ("<!--#command
// ...-->") is replaced by the host's text. Returns the index past it.
qsizetype readComment(PageScan& scan, qsizetype start)
{
    const QString& s = scan.s;
    const qsizetype n = s.size();
    // A comment with no "-->" runs to the end of the page.
    const qsizetype close = s.indexOf(QLatin1String("-->"), start + 4);
    const qsizetype end = close < 0 ? n : close + 3;
    // Only a '#' right after "<!--" marks an include; the command and its parameters run up to
    // "-->".
    if (start + 4 < n && s.at(start + 4) == QLatin1Char('#')) {
        QStringList words = includeParams(s.mid(start + 5, (close < 0 ? n : close) - start - 5));
        const QString command = words.isEmpty() ? QString() : words.takeFirst();
        QString replacement;
        scan.host.include(command, words, replacement);
        scan.replace(start, end, replacement);
    }
    return end;
}

HtmlDocumentHost& noHost()
{
    // A host whose calls all keep their do-nothing defaults, for parsing without a control.
    static HtmlDocumentHost host;
    return host;
}

}

ParsedPage THtmlParser::parseHtml(const QString& text) const
{
    return parseHtml(text, noHost());
}

ParsedPage THtmlParser::parseHtml(const QString& text, HtmlDocumentHost& host) const
{
    PageScan scan(text, host);
    const QString& s = text;
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype lt = s.indexOf(QLatin1Char('<'), i);
        // A '<' that is the last character of the page ends the scan.
        if (lt < 0 || lt + 1 >= n)
            break;
        const QChar first = s.at(lt + 1);
        if (first == QLatin1Char('!')) {
            // Other "<!" markup, such as a DOCTYPE, is skipped up to its '>'.
            if (QStringView(s).mid(lt, 4) == QLatin1String("<!--")) {
                i = readComment(scan, lt);
            } else {
                const qsizetype gt = s.indexOf(QLatin1Char('>'), lt);
                i = gt < 0 ? n : gt + 1;
            }
            continue;
        }
        const bool endTag = first == QLatin1Char('/');
        // A '<' followed by neither a letter nor "/" and a letter, as in "a < b", is plain text,
        // so the scan moves on one character.
        if (!first.isLetter() && !(endTag && lt + 2 < n && s.at(lt + 2).isLetter())) {
            i = lt + 1;
            continue;
        }
        const qsizetype nameStart = lt + (endTag ? 2 : 1);
        qsizetype nameEnd = nameStart;
        while (nameEnd < n && isTagNameChar(s.at(nameEnd)))
            ++nameEnd;
        const QString name = s.mid(nameStart, nameEnd - nameStart).toLower();
        const TagRule* rule = nullptr;
        if (!endTag) {
            const auto found = tagRules().constFind(name);
            if (found != tagRules().constEnd())
                rule = &*found;
        }
        // Attributes are read only for tags that have a handler.
        const HtmlTag tag = readHtmlTag(s, lt, rule != nullptr);
        i = tag.end;
        // Form controls skip the nesting guard and are always replaced by their placeholders.
        if (rule && rule->formControl) {
            i = rule->handler(scan, tag, lt);
            continue;
        }
        // A tag that the guard refuses is cut from the output, and its handler does not run.
        if (!scan.guard.admit(name, endTag)) {
            scan.replace(lt, tag.end, QString());
            continue;
        }
        // An admitted "</form>" ends the current form, so the controls after it belong to no form.
        if (endTag && name == QLatin1String("form"))
            scan.forms.closeForm();
        if (rule)
            i = rule->handler(scan, tag, lt);
    }
    return scan.finish();
}
