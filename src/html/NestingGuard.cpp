/*
 * Watches the stream of start and end tags and decides, tag by tag, whether each one passes. It
 * keeps a stack of open element names and closes elements that HTML implies are closed (a
 * paragraph before a block, a previous li, dt/dd, td/th, tr or option). A start tag is refused
 * once the stack reaches kMaxDepth, or for a table past kMaxTableDepth. Refused names are counted,
 * so the matching end tags are swallowed as well. admit() must see the tags in document order,
 * because every state it keeps depends on the tags seen before.
 */
#include "NestingGuard.h"


namespace {

enum Kind : quint8 {
    Void = 1,           // never holds content
    TablePart = 2,      // only inside a table
    ClosesParagraph = 4,
};

// One look-up per tag: what the guard needs to know about a name.
quint8 kindOf(const QString& name)
{
    // Built once, on the first call. Later calls only do a hash look-up.
    static const QHash<QString, quint8> kinds = [] {
        QHash<QString, quint8> k;
        for (const char* n : {"area", "base", "basefont", "bgsound", "br", "col", "embed", "frame", "img", "input",
                              "isindex", "keygen", "link", "meta", "param", "source", "track", "wbr", "html", "head",
                              "body", "title", "!doctype"})
            k.insert(QLatin1String(n), Void);
        k.insert(QStringLiteral("hr"), Void | ClosesParagraph);
        for (const char* n : {"tr", "td", "th", "tbody", "thead", "tfoot", "caption", "colgroup"})
            k.insert(QLatin1String(n), TablePart);
        for (const char* n : {"p", "div", "ul", "ol", "dl", "table", "blockquote", "center", "pre", "h1", "h2", "h3",
                              "h4", "h5", "h6", "form", "address", "menu", "dir"})
            k.insert(QLatin1String(n), ClosesParagraph);
        return k;
    }();
    // An unknown name has kind 0: it is not void, not a table part and closes nothing.
    return kinds.value(name, 0);
}

}

qsizetype NestingGuard::findOpen(const QString& name, std::initializer_list<const char*> boundaries) const
{
    // Searches from the innermost element outward. A boundary ends the search, so a "p" outside an
    // enclosing td is not closed by a block inside that cell.
    for (qsizetype i = m_open.size() - 1; i >= 0; --i) {
        if (m_open.at(i) == name)
            return i;
        for (const char* boundary : boundaries)
            if (m_open.at(i) == QLatin1String(boundary))
                return -1;
    }
    return -1;
}

void NestingGuard::popTo(qsizetype index)
{
    while (m_open.size() > index) {
        // Keeps m_tableDepth in step with the number of "table" entries on the stack.
        if (m_open.last() == QLatin1String("table"))
            --m_tableDepth;
        m_open.removeLast();
    }
}

void NestingGuard::closeImplied(const QString& name, quint8 kind)
{
    qsizetype at = -1;
    // With [div, p] open, a "ul" start finds "p" at index 1 and pops back to [div].
    if (kind & ClosesParagraph)
        at = findOpen(QStringLiteral("p"), {"table", "td", "th", "li", "div", "blockquote"});
    else if (name == QLatin1String("li"))
        at = findOpen(name, {"ul", "ol", "menu", "dir"});
    else if (name == QLatin1String("dt") || name == QLatin1String("dd"))
        at = std::max(findOpen(QStringLiteral("dt"), {"dl"}), findOpen(QStringLiteral("dd"), {"dl"}));
    else if (name == QLatin1String("td") || name == QLatin1String("th"))
        at = std::max(findOpen(QStringLiteral("td"), {"table", "tr"}), findOpen(QStringLiteral("th"), {"table", "tr"}));
    else if (name == QLatin1String("tr"))
        at = findOpen(name, {"table"});
    else if (name == QLatin1String("option"))
        at = findOpen(name, {"select"});
    if (at >= 0)
        popTo(at);
}

bool NestingGuard::admit(const QString& name, bool endTag)
{
    if (name.isEmpty())
        return true;
    const quint8 kind = kindOf(name);
    if (kind & Void)
        return true;
    // While a table is refused, its rows and cells are refused too, so they never attach to an
    // outer open table.
    if (m_refusedTables > 0 && (kind & TablePart))
        return false;
    return endTag ? admitEnd(name) : admitStart(name, kind);
}

bool NestingGuard::admitStart(const QString& name, quint8 kind)
{
    const bool table = name == QLatin1String("table");
    // Inside a refused element everything is deeper still.
    if (m_refusedCount == 0)
        closeImplied(name, kind);
    // Once any start tag is refused, every later start tag is refused until all refusals are
    // matched.
    if (m_refusedCount > 0 || m_open.size() >= kMaxDepth || (table && m_tableDepth >= kMaxTableDepth)) {
        ++m_refused[name];
        ++m_refusedCount;
        if (table)
            ++m_refusedTables;
        return false;
    }
    m_open.append(name);
    if (table)
        ++m_tableDepth;
    return true;
}

bool NestingGuard::admitEnd(const QString& name)
{
    // A matching end tag uses up one refusal of its name and is itself refused. For example, two
    // refused "div" tags swallow the next two "</div>" tags.
    auto refused = m_refusedCount > 0 ? m_refused.find(name) : m_refused.end();
    if (refused != m_refused.end() && *refused > 0) {
        if (--*refused == 0)
            m_refused.erase(refused);
        --m_refusedCount;
        if (name == QLatin1String("table"))
            --m_refusedTables;
        return false;
    }
    const qsizetype at = m_open.lastIndexOf(name);
    // An end tag with no open match passes and leaves the stack unchanged. One that does match
    // also closes every element opened inside it.
    if (at >= 0)
        popTo(at);
    return true;
}
