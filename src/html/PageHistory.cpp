/*
 * Keeps the back/forward list: record puts a new page at the front, refreshes the entry being left
 * and drops those ahead of it, setMaxCount caps the list, and setIndex moves within it.
 */
#include "PageHistory.h"

#include <algorithm>

bool PageHistory::setMaxCount(int value)
{
    if (value < 0)
        return false;
    const bool lowered = value < m_maxCount;
    m_maxCount = value;
    if (!lowered || m_pages.isEmpty())
        return false;
    m_pages.clear();
    m_index = 0;
    return true;
}

bool PageHistory::record(const HistoryPage& oldPage, const HistoryPage& newPage)
{
    if (m_maxCount < 1 || newPage.fileName.isEmpty())
        return false;
    // The title is not compared, so the same file, type and position is not a move.
    if (oldPage.fileName == newPage.fileName && oldPage.fileType == newPage.fileType
        && oldPage.position == newPage.position)
        return false;
    if (!m_pages.isEmpty() && !oldPage.fileName.isEmpty()) {
        // Example: [C, B, A] at index 1, moving to D: B is refreshed, C is removed, and the list
        // becomes [D, B, A] at index 0.
        m_pages[m_index] = oldPage;
        m_pages.remove(0, m_index);
    }
    m_index = 0;
    m_pages.prepend(newPage);
    while (m_pages.size() > m_maxCount)
        m_pages.removeLast();
    return true;
}

void PageHistory::setIndex(int index)
{
    if (!m_pages.isEmpty())
        m_index = std::clamp(index, 0, int(m_pages.size()) - 1);
}
