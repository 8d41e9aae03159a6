#pragma once
// What the mouse does on the viewer's drawing surface: selecting by
// dragging (with auto-scroll past the edges), word selection by double
// click, link hover and clicks, picture events, the right-click event, and
// the middle-button pan mode. A 200 ms timer notices when the pointer has
// left the surface; a 100 ms timer drives auto-scroll. It works on the
// document, the view's state, the scroller and the drawing surface it is
// given, and raises what the gestures mean through the engine's host.

#include <QObject>
#include <QPoint>
#include <QTimer>

class HtmlDocumentHost;
class HtmlScroller;
class QCursor;
class QMouseEvent;
class QWidget;
class TDocumentRoot;
struct HtmlViewState;

class HtmlPointer : public QObject {
public:
    // `control` takes the focus on a click and lends its cursor over text;
    // its height bounds a drag before auto-scroll starts.
    HtmlPointer(TDocumentRoot& root, HtmlViewState& state, HtmlScroller& scroller, QWidget& surface, QWidget& control,
                HtmlDocumentHost& host);

    void press(QMouseEvent* event);
    void move(QMouseEvent* event);
    void release(QMouseEvent* event);
    void doubleClick(QMouseEvent* event);
    void keyPressed();  // any key ends pan mode
    void resetSelectionAnchor() { m_anchorIndex = -1; }

    bool panMode() const { return m_panMode; }
    bool autoScrolling() const { return m_autoScroll; }
    bool hoverTimerActive() const { return m_hoverTimer.isActive(); }
    QString linkUrl() const { return m_url; }
    QString linkTarget() const { return m_target; }
    void hoverTick();      // what the 200 ms timer does
    void autoScrollStep(); // what one auto-scroll step does

private:
    void endPanMode();
    void startAutoScroll();
    void extendSelection(QPoint panelPoint);
    void setCursorShape(const QCursor& cursor);

    QPointF toDocument(QPointF surfacePoint) const;
    void repaint(const QRect& documentRect);

    TDocumentRoot& m_root;
    HtmlViewState& m_state;
    HtmlScroller& m_scroller;
    QWidget& m_surface;
    QWidget& m_control;
    HtmlDocumentHost& m_host;
    QTimer m_hoverTimer;
    QTimer m_autoScrollTimer;
    QPoint m_lastPos;
    QString m_url;
    QString m_target;
    int m_anchorIndex = -1;
    int m_panY = 0;
    bool m_panMode = false;
    bool m_autoScroll = false;
    bool m_leftDown = false;
    bool m_selecting = false;
    bool m_linkJustClicked = false;
};
