#pragma once
// The pages shown before, newest first, with the title, document position
// and file type of each. The current page is always entry 0 after a
// change; the entry at the history index is refreshed with the page being
// left. HtmlNavigator walks it.

#include "HtmlTypes.h"

#include <QList>
#include <QString>

struct HistoryPage {
    QString fileName;
    QString title;
    quint32 position = 0;
    THtmlFileType fileType = THtmlFileType::HTMLType;
};

class PageHistory {
public:
    int maxCount() const { return m_maxCount; }
    // Negative values are ignored. Lowering the capacity clears the whole
    // history; returns true when that removed entries.
    bool setMaxCount(int value);

    // Records a move from `oldPage` to `newPage`. Returns true when the
    // lists changed (the caller then reports the change).
    bool record(const HistoryPage& oldPage, const HistoryPage& newPage);

    int index() const { return m_index; }
    void setIndex(int index);
    int count() const { return int(m_pages.size()); }
    const HistoryPage& page(int i) const { return m_pages.at(i); }
    void replace(int i, const HistoryPage& page) { m_pages[i] = page; }

private:
    QList<HistoryPage> m_pages;
    int m_index = 0;
    int m_maxCount = 0;
};
