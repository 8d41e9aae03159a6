#pragma once
// TPaintPanel: the viewer's drawing surface. Each paint draws only the clip
// rectangle into an off-screen picture and copies it to the screen in one
// transfer; the erasing of the background is suppressed, so a one-step
// scroll moves the existing pixels and repaints only the uncovered strip.
// What to draw is the drawing function's business; the control that owns
// the panel watches its mouse and drag input through an event filter.

#include <QImage>
#include <QWidget>

#include <functional>

class TPaintPanel : public QWidget {
public:
    // Draws `clip` (panel coordinates) with a painter whose origin is the
    // panel's top-left.
    using DrawFunction = std::function<void(QPainter& painter, const QRect& clip)>;

    TPaintPanel(DrawFunction draw, QWidget* parent);

    // While suspended (the page is being formatted or the control is
    // busy), paints leave the screen as it is.
    void setSuspended(bool suspended) { m_suspended = suspended; }

    // Pixels painted since the last reset: tells how much a scroll redrew.
    qint64 paintedArea() const { return m_paintedArea; }
    int paintCount() const { return m_paintCount; }
    void resetPaintStatistics();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DrawFunction m_draw;
    QImage m_offscreen;
    bool m_suspended = false;
    bool m_painting = false;
    qint64 m_paintedArea = 0;
    int m_paintCount = 0;
};
