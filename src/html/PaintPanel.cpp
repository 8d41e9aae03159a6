/*
 * Paints the panel through one off-screen image, which grows to the largest clip seen and is
 * reused; two flags stop nested paints and paints while suspended.
 */
#include "PaintPanel.h"

#include "platform/AppError.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

TPaintPanel::TPaintPanel(DrawFunction draw, QWidget* parent)
    : QWidget(parent)
    , m_draw(std::move(draw))
{
    // The drawing function covers every pixel of the clip, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setAcceptDrops(true);  // the owner decides what it takes
    setFocusPolicy(Qt::NoFocus);
}

void TPaintPanel::resetPaintStatistics()
{
    m_paintedArea = 0;
    m_paintCount = 0;
}

void TPaintPanel::paintEvent(QPaintEvent* event)
{
    if (m_painting || m_suspended)
        return;
    m_painting = true;
    // Clears m_painting on every way out, including the early return and the throw below.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_painting};

    const QRect clip = event->rect();
    if (clip.isEmpty())
        return;
    // One buffer, kept between paints, at least as large as the clip.
    if (m_offscreen.width() < clip.width() || m_offscreen.height() < clip.height()) {
        // Grows only: a tall clip followed by a wide one leaves a buffer that is both tall and
        // wide.
        m_offscreen = QImage(clip.size().expandedTo(m_offscreen.size()), QImage::Format_RGB32);
        if (m_offscreen.isNull())
            throw AppError(QStringLiteral("Out of Resources"));
    }
    {
        // Scoped so the painter is done with the image before it is copied to the screen.
        QPainter painter(&m_offscreen);
        painter.setClipRect(QRect(QPoint(0, 0), clip.size()));
        // Puts the clip's top-left at the buffer's origin, so the drawing function keeps panel
        // coordinates.
        painter.translate(-clip.topLeft());
        m_draw(painter, clip);
    }
    QPainter screen(this);
    screen.drawImage(clip.topLeft(), m_offscreen, QRect(QPoint(0, 0), clip.size()));
    m_paintedArea += qint64(clip.width()) * clip.height();
    ++m_paintCount;
}
