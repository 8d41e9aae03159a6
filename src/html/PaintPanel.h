#pragma once
// TPaintPanel: the viewer's drawing surface. Each paint draws only the clip
// rectangle into an off-screen picture and copies it to the screen in one
// transfer; the erasing of the background is suppressed, so a one-step
// scroll moves the existing pixels and repaints only the uncovered strip.
// What to draw and what mouse input means is the client's business.

#include <QImage>
#include <QWidget>

class PaintPanelClient {
public:
    virtual ~PaintPanelClient() = default;
    // False while nothing may be painted (formatting or busy).
    virtual bool canPaint() const = 0;
    virtual void beforePaint() = 0;
    // Draws `clip` (panel coordinates) with a painter whose origin is the
    // panel's top-left.
    virtual void paintArea(QPainter& painter, const QRect& clip) = 0;
    virtual void panelMousePress(QMouseEvent* event) = 0;
    virtual void panelMouseMove(QMouseEvent* event) = 0;
    virtual void panelMouseRelease(QMouseEvent* event) = 0;
    virtual void panelMouseDoubleClick(QMouseEvent* event) = 0;
    virtual void panelDragEnter(QDragEnterEvent* event) = 0;
    virtual void panelDragMove(QDragMoveEvent* event) = 0;
    virtual void panelDragLeave(QDragLeaveEvent* event) = 0;
    virtual void panelDrop(QDropEvent* event) = 0;
};

class TPaintPanel : public QWidget {
public:
    TPaintPanel(PaintPanelClient& client, QWidget* parent);

    // Pixels painted since the last reset: tells how much a scroll redrew.
    qint64 paintedArea() const { return m_paintedArea; }
    int paintCount() const { return m_paintCount; }
    void resetPaintStatistics();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    PaintPanelClient& m_client;
    QImage m_offscreen;
    bool m_painting = false;
    qint64 m_paintedArea = 0;
    int m_paintCount = 0;
};
