#pragma once
// What the mouse does on the viewer's drawing surface: selecting by
// dragging (with auto-scroll past the edges), word selection by double
// click, link hover and clicks, picture events, the right-click event, and
// the middle-button pan mode. A 200 ms timer notices when the pointer has
// left the surface; a 100 ms timer drives auto-scroll. It talks to the
// control only through HtmlPointerHost.

#include <QObject>
#include <QPoint>
#include <QTimer>

class HtmlPointerHost;
class QMouseEvent;

class HtmlPointer : public QObject {
public:
    explicit HtmlPointer(HtmlPointerHost& host);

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

    HtmlPointerHost& m_host;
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
