#include "HtmlNavigator.h"

#include <algorithm>

HtmlNavigator::HtmlNavigator(Host& host)
    : m_host(host)
{
}

void HtmlNavigator::setHistoryMaxCount(int value)
{
    if (m_history.setMaxCount(value))
        m_host.historyChanged();
}

void HtmlNavigator::recordMove(const HistoryPage& oldPage)
{
    if (m_history.record(oldPage, m_host.currentPage()))
        m_host.historyChanged();
}

bool HtmlNavigator::canGoBack() const
{
    return m_history.index() + 1 < m_history.count();
}

bool HtmlNavigator::canGoForward() const
{
    return m_history.index() > 0 && m_history.count() > 0;
}

bool HtmlNavigator::goBack()
{
    return goTo(m_history.index() + 1);
}

bool HtmlNavigator::goForward()
{
    return goTo(m_history.index() - 1);
}

bool HtmlNavigator::goTo(int index)
{
    if (index < 0 || index >= m_history.count() || index == m_history.index())
        return false;
    const HistoryPage leaving = m_host.currentPage();
    const HistoryPage target = m_history.page(index);
    if (!m_host.openPage(target))
        return false;
    // The page left keeps the place where the user left it.
    m_history.replace(m_history.index(), leaving);
    m_history.setIndex(index);
    m_host.historyChanged();
    return true;
}

void HtmlNavigator::clearRefresh()
{
    m_refreshDelay = 0;
    m_refreshUrl.clear();
}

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
    const qsizetype url = content.indexOf(QLatin1String("url="), 0, Qt::CaseInsensitive);
    m_refreshUrl = url < 0 ? QString() : content.mid(url + 4).trimmed();
}
