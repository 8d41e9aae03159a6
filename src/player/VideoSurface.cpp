#include "player/VideoSurface.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

VideoSurface::VideoSurface(QWidget* panel) : QWidget(panel)
{
    setObjectName(QStringLiteral("videoSurface"));
    setAccessibleName(QStringLiteral("Clip picture"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(panel->rect());
    panel->installEventFilter(this);
    show();
}

QRect VideoSurface::pictureRect(QSize frameSize) const
{
    if (frameSize.isEmpty() || rect().isEmpty())
        return {};
    const QSize fitted = frameSize.scaled(size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

void VideoSurface::showPicture(QImage picture, QSize frameSize)
{
    m_picture = std::move(picture);
    pictureFilled(frameSize);
}

// Only the picture's rectangle changes while frames of one size follow each
// other; anything else (a first frame, another size) repaints the whole.
void VideoSurface::pictureFilled(QSize frameSize)
{
    m_frameSize = frameSize;
    const QRect area = m_picture.isNull() ? QRect() : pictureRect(frameSize);
    if (area == m_shownRect && !area.isEmpty()) {
        update(area);
        return;
    }
    m_shownRect = area;
    update();
}

bool VideoSurface::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        emit resized();
    }
    return QWidget::eventFilter(watched, event);
}

void VideoSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = m_picture.isNull() ? QRect() : pictureRect(m_frameSize);
    m_shownRect = area;
    const QRegion margins = event->region() - area;
    if (!margins.isEmpty())
        paintPanelBackground(painter, margins);
    if (area.isEmpty())
        return;
    if (area.size() == m_picture.size()) {
        painter.drawImage(area.topLeft(), m_picture);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(area, m_picture);
    }
}

// What the panel would show there: its palette's background and, for a
// panel with a style sheet, the sheet's background drawn by the style.
void VideoSurface::paintPanelBackground(QPainter& painter, const QRegion& region)
{
    const QWidget* panel = parentWidget();
    painter.save();
    painter.setClipRegion(region);
    painter.fillRect(rect(), panel->palette().brush(panel->backgroundRole()));
    if (panel->testAttribute(Qt::WA_StyledBackground)) {
        QStyleOption option;
        option.initFrom(panel);
        option.rect = rect();
        panel->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, panel);
    }
    painter.restore();
}
