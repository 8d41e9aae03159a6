#include "PaintPanel.h"

#include "platform/AppError.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

TPaintPanel::TPaintPanel(PaintPanelClient& client, QWidget* parent)
    : QWidget(parent)
    , m_client(client)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setAcceptDrops(true);  // the client decides what it takes
    setFocusPolicy(Qt::NoFocus);
}

void TPaintPanel::resetPaintStatistics()
{
    m_paintedArea = 0;
    m_paintCount = 0;
}

void TPaintPanel::paintEvent(QPaintEvent* event)
{
    if (m_painting || !m_client.canPaint())
        return;
    m_painting = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_painting};

    m_client.beforePaint();
    const QRect clip = event->rect();
    if (clip.isEmpty())
        return;
    // One buffer, kept between paints, at least as large as the clip.
    if (m_offscreen.width() < clip.width() || m_offscreen.height() < clip.height()) {
        m_offscreen = QImage(clip.size().expandedTo(m_offscreen.size()), QImage::Format_RGB32);
        if (m_offscreen.isNull())
            throw AppError(QStringLiteral("Out of Resources"));
    }
    {
        QPainter painter(&m_offscreen);
        painter.setClipRect(QRect(QPoint(0, 0), clip.size()));
        painter.translate(-clip.topLeft());
        m_client.paintArea(painter, clip);
    }
    QPainter screen(this);
    screen.drawImage(clip.topLeft(), m_offscreen, QRect(QPoint(0, 0), clip.size()));
    m_paintedArea += qint64(clip.width()) * clip.height();
    ++m_paintCount;
}

void TPaintPanel::mousePressEvent(QMouseEvent* event) { m_client.panelMousePress(event); }
void TPaintPanel::mouseMoveEvent(QMouseEvent* event) { m_client.panelMouseMove(event); }
void TPaintPanel::mouseReleaseEvent(QMouseEvent* event) { m_client.panelMouseRelease(event); }
void TPaintPanel::mouseDoubleClickEvent(QMouseEvent* event) { m_client.panelMouseDoubleClick(event); }
void TPaintPanel::dragEnterEvent(QDragEnterEvent* event) { m_client.panelDragEnter(event); }
void TPaintPanel::dragMoveEvent(QDragMoveEvent* event) { m_client.panelDragMove(event); }
void TPaintPanel::dragLeaveEvent(QDragLeaveEvent* event) { m_client.panelDragLeave(event); }
void TPaintPanel::dropEvent(QDropEvent* event) { m_client.panelDrop(event); }
