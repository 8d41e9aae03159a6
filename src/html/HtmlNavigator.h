#pragma once
// Where the viewer has been and where a page asks it to go: the history of
// pages (newest first, with the position and type of each), the list of
// visited link targets, and the META refresh a page requested. The control
// reopens a history entry itself and then reports the move. No widgets.

#include "PageHistory.h"
#include "VisitedLinks.h"

#include <QString>

class HtmlNavigator {
public:
    // History. Each change returns whether the history changed.
    const PageHistory& history() const { return m_history; }
    bool setHistoryMaxCount(int value);
    // Records the move from `oldPage` to `newPage`.
    bool recordMove(const HistoryPage& oldPage, const HistoryPage& newPage);
    int historyIndex() const { return m_history.index(); }
    int backIndex() const { return m_history.index() + 1; }
    int forwardIndex() const { return m_history.index() - 1; }
    bool canGoBack() const;
    bool canGoForward() const;
    // Whether `index` is an entry other than the current one.
    bool canGoTo(int index) const;
    // After the entry at `index` has been reopened: the page left keeps the
    // place where the user left it.
    void movedTo(int index, const HistoryPage& leaving);

    // Visited link targets.
    VisitedLinks& visited() { return m_visited; }
    const VisitedLinks& visited() const { return m_visited; }

    // The page's refresh request, from its META tags while it is parsed.
    void clearRefresh();
    // Notes a META tag; a refresh request is kept.
    void noteMeta(const QString& httpEquiv, const QString& content);
    int refreshDelay() const { return m_refreshDelay; }
    QString refreshUrl() const { return m_refreshUrl; }

private:
    PageHistory m_history;
    VisitedLinks m_visited;
    int m_refreshDelay = 0;
    QString m_refreshUrl;
};
