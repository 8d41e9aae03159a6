#pragma once
// Where the viewer has been and where a page asks it to go: the history of
// pages (newest first, with the position and type of each), the list of
// visited link targets, and the META refresh a page requested. Walking the
// history (back, forward, to an index) asks the host to reopen the entry at
// its stored position. No widgets; the host is the control.

#include "PageHistory.h"
#include "VisitedLinks.h"

#include <QString>

class HtmlNavigator {
public:
    class Host {
    public:
        virtual ~Host() = default;
        virtual HistoryPage currentPage() const = 0;
        // Shows `page` at its stored position, without recording history;
        // false when the host cannot now (it is busy).
        virtual bool openPage(const HistoryPage& page) = 0;
        virtual void historyChanged() = 0;
    };

    explicit HtmlNavigator(Host& host);

    // History.
    const PageHistory& history() const { return m_history; }
    void setHistoryMaxCount(int value);
    // Records the move from `oldPage` to the host's current page.
    void recordMove(const HistoryPage& oldPage);
    int historyIndex() const { return m_history.index(); }
    bool canGoBack() const;
    bool canGoForward() const;
    // Each reopens an entry and returns whether it moved; an entry whose
    // file cannot be read raises the load's error and the index stays.
    bool goBack();
    bool goForward();
    bool goTo(int index);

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
    Host& m_host;
    PageHistory m_history;
    VisitedLinks m_visited;
    int m_refreshDelay = 0;
    QString m_refreshUrl;
};
