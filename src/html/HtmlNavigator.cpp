/*
 * Passes history changes on to PageHistory, where index 0 is the newest entry: back is index + 1
 * and forward is index - 1. Also keeps the refresh delay and URL that a page's META tags asked
 * for.
 */
#include "HtmlNavigator.h"

#include <algorithm>

bool HtmlNavigator::setHistoryMaxCount(int value)
{
    return m_history.setMaxCount(value);
}

bool HtmlNavigator::recordMove(const HistoryPage& oldPage, const HistoryPage& newPage)
{
    return m_history.record(oldPage, newPage);
}

bool HtmlNavigator::canGoBack() const
{
    // Going back needs an older entry after the current index.
    return m_history.index() + 1 < m_history.count();
}

bool HtmlNavigator::canGoForward() const
{
    return m_history.index() > 0 && m_history.count() > 0;
}

bool HtmlNavigator::canGoTo(int index) const
{
    return index >= 0 && index < m_history.count() && index != m_history.index();
}

void HtmlNavigator::movedTo(int index, const HistoryPage& leaving)
{
    // The page being left is stored at the old index before the index moves, so it keeps the state
    // it was left in.
    m_history.replace(m_history.index(), leaving);
    m_history.setIndex(index);
}

void HtmlNavigator::clearRefresh()
{
    m_refreshDelay = 0;
    m_refreshUrl.clear();
}

// "5; url=next.html" gives a delay of 5 and the URL "next.html". "0" gives a delay of 1 and no
// URL. A content such as "soon" is ignored. A later refresh META overwrites an earlier one.
void HtmlNavigator::noteMeta(const QString& httpEquiv, const QString& content)
{
    if (httpEquiv.compare(QLatin1String("refresh"), Qt::CaseInsensitive) != 0)
        return;
    const qsizetype semi = content.indexOf(QLatin1Char(';'));
    bool ok = false;
    const int delay = content.left(semi < 0 ? content.size() : semi).trimmed().toInt(&ok);
    if (!ok || delay < 0)
        return;
    m_refreshDelay = std::max(1, delay);
    // "url=" is searched anywhere in the content, case-insensitively, and everything after it is
    // taken as the URL.
    const qsizetype url = content.indexOf(QLatin1String("url="), 0, Qt::CaseInsensitive);
    m_refreshUrl = url < 0 ? QString() : content.mid(url + 4).trimmed();
}
