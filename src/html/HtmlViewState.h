#pragma once
// What the viewer shows over the page besides the page itself: the text
// selection, the caret, the links marked visited and the link under the
// pointer. The control owns it and hands it to the document's drawing.
// Positions are document positions; links are indexes into the page's links.

#include <QSet>

struct HtmlViewState {
    int selectionStart() const { return m_selStart; }
    int selectionEnd() const { return m_selEnd; }
    bool hasSelection() const { return m_selStart >= 0 && m_selEnd > m_selStart; }
    void setSelection(int start, int end)
    {
        m_selStart = start;
        m_selEnd = end;
    }
    int caret() const { return m_caret; }
    void setCaret(int index) { m_caret = index; }

    bool isVisited(int linkIndex) const { return m_visited.contains(linkIndex); }
    const QSet<int>& visited() const { return m_visited; }
    void setVisited(int linkIndex, bool visited)
    {
        if (visited)
            m_visited.insert(linkIndex);
        else
            m_visited.remove(linkIndex);
    }
    void clearVisited() { m_visited.clear(); }

    // The link shown in the over-link colour (-1: none). Returns whether it
    // changed.
    bool setHighlightedLink(int linkIndex)
    {
        if (linkIndex == m_highlighted)
            return false;
        m_highlighted = linkIndex;
        return true;
    }
    int highlightedLink() const { return m_highlighted; }

    // A new page starts with nothing selected, visited or highlighted.
    void reset() { *this = HtmlViewState(); }

private:
    int m_selStart = -1;
    int m_selEnd = -1;
    int m_caret = 0;
    QSet<int> m_visited;
    int m_highlighted = -1;
};
