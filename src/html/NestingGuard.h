#pragma once
// Keeps pages from nesting elements so deeply that Qt's document model
// takes too long (its work grows with the depth, and exponentially with
// nested tables) or runs out of stack. Follows the open elements of a page
// tag by tag, with the usual implied end tags, and refuses start tags past
// a depth limit, together with their end tags; the text inside still shows.

#include <QHash>
#include <QList>
#include <QString>

class NestingGuard {
public:
    static constexpr int kMaxDepth = 100;
    static constexpr int kMaxTableDepth = 10;

    // Whether the tag (lower-case name, without "/") stays in the page.
    bool admit(const QString& name, bool endTag);
    int depth() const { return int(m_open.size()); }

private:
    bool admitStart(const QString& name, quint8 kind);
    bool admitEnd(const QString& name);
    void closeImplied(const QString& name, quint8 kind);
    void popTo(qsizetype index);
    qsizetype findOpen(const QString& name, std::initializer_list<const char*> boundaries) const;

    QList<QString> m_open;
    QHash<QString, int> m_refused;  // refused start tags whose end tag is still to come
    int m_refusedCount = 0;         // the sum of m_refused
    int m_tableDepth = 0;
    int m_refusedTables = 0;        // open tables whose tags were refused
};
