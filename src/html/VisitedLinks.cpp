/*
 * An ordered list of targets capped at m_maxCount; add moves a repeated target to the front
 * instead of storing it twice.
 */
#include "VisitedLinks.h"

#include <algorithm>

void VisitedLinks::setMaxCount(int value)
{
    m_maxCount = std::max(0, value);
    while (m_entries.size() > m_maxCount)
        m_entries.removeLast();
}

VisitedLinks::Change VisitedLinks::add(const QString& target)
{
    // A capacity of 0 or an empty target changes nothing.
    if (m_maxCount <= 0 || target.isEmpty())
        return Change::None;
    const qsizetype at = m_entries.indexOf(target);
    if (at == 0)
        return Change::None;
    if (at > 0)
        m_entries.removeAt(at);
    m_entries.prepend(target);
    while (m_entries.size() > m_maxCount)
        m_entries.removeLast();
    return at < 0 ? Change::Added : Change::Moved;
}
