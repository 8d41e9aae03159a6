#pragma once
// The viewer's scroller: the two scroll bars, the vertical and horizontal
// positions, the margins in effect, and where the bars and the drawing
// surface go. It maps between surface and document pixels, and moves the
// surface's pixels or repaints it when a position changes; the control
// hears of bar use and of every move through two callbacks.

#include "ScrollArrangement.h"

#include <QObject>
#include <QPointF>
#include <QRect>

#include <functional>

class QScrollBar;
class QWidget;

class HtmlScroller : public QObject {
public:
    enum class Scroll { Invalidate, MovePixels };

    // The bars become children of the control; the surface is drawn on.
    HtmlScroller(QWidget& control, QWidget& surface);

    std::function<void()> onBarUsed;  // the user worked a bar
    std::function<void()> onMoved;    // either position changed

    int thickness() const { return m_thickness; }
    int vPos() const { return m_vPos; }
    int hPos() const { return m_hPos; }
    const ScrollArrangement& arrangement() const { return m_arrangement; }

    // The margins around the page: the document's (0, 0) lies at (left,
    // top) of the surface when both positions are 0.
    void setMargins(int left, int top)
    {
        m_leftMargin = left;
        m_topMargin = top;
    }
    int leftMargin() const { return m_leftMargin; }
    int topMargin() const { return m_topMargin; }
    QPointF toDocument(QPointF surfacePoint) const
    {
        return {surfacePoint.x() + m_hPos - m_leftMargin, surfacePoint.y() + m_vPos - m_topMargin};
    }
    QRect toSurface(const QRect& documentRect) const
    {
        return documentRect.translated(m_leftMargin - m_hPos, m_topMargin - m_vPos);
    }
    QScrollBar* verticalBar() const { return m_vBar; }
    QScrollBar* horizontalBar() const { return m_hBar; }

    // Places the bars and the surface (at origin) for the given sizes; the
    // thickness is the scroller's own. Positions are kept within range.
    void arrange(ScrollInput in, int origin);
    void setVertical(int position, Scroll how);
    void setHorizontal(int position);
    // Back to the top-left with both bars hidden, for an empty control.
    void reset();
    // Arrow, page, Home and End keys; false for any other key.
    bool moveByKey(int key);
    void wheel(int angleDelta);

private:
    QWidget& m_surface;
    QScrollBar* m_vBar = nullptr;
    QScrollBar* m_hBar = nullptr;
    int m_thickness = 16;
    int m_vPos = 0;
    int m_hPos = 0;
    int m_leftMargin = 10;
    int m_topMargin = 5;
    ScrollArrangement m_arrangement;
};
