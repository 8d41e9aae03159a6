#include "player/VideoSurface.h"

#include <QEvent>
#include <QPainter>

VideoSurface::VideoSurface(QWidget* panel) : QWidget(panel)
{
    setObjectName(QStringLiteral("videoSurface"));
    setAccessibleName(QStringLiteral("Clip picture"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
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
    m_frameSize = frameSize;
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

void VideoSurface::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    const QRect area = pictureRect(m_frameSize);
    QPainter painter(this);
    if (area.size() == m_picture.size()) {
        painter.drawImage(area.topLeft(), m_picture);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(area, m_picture);
    }
}
