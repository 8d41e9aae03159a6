#pragma once
// The link targets the user has followed, most recent first, with a
// capacity. Which links of a page are drawn as visited is the viewer's job;
// this list only tells it when a target is new.

#include <QStringList>

class VisitedLinks {
public:
    int maxCount() const { return m_maxCount; }
    // Negative values become 0; 0 empties the list, a lower value cuts it.
    void setMaxCount(int value);

    enum class Change { None, Added, Moved };
    // Puts `target` first; `Added` means it was not in the list before.
    Change add(const QString& target);

    const QStringList& entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.isEmpty(); }

private:
    QStringList m_entries;
    int m_maxCount = 50;
};
