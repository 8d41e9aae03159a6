#include "player/VideoSurface.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPaintEngine>
#include <QStyle>
#include <QStyleOption>

#include <cmath>

VideoSurface::VideoSurface(QWidget* panel, FrameWriter writer) : QWidget(panel), m_writer(std::move(writer))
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

// Only the picture's rectangle changes while frames of one size follow each
// other; anything else (a first frame, another size) repaints the whole.
void VideoSurface::frameChanged(QSize frameSize)
{
    m_frameSize = frameSize;
    const QRect area = pictureRect(frameSize);
    if (area == m_shownRect && !area.isEmpty()) {
        update(area);
        return;
    }
    m_shownRect = area;
    update();
}

QImage VideoSurface::picture() const
{
    const QRect area = pictureRect(m_frameSize);
    if (area.isEmpty())
        return {};
    QImage picture(area.size(), QImage::Format_RGB32);
    m_writer(picture);
    return picture;
}

bool VideoSurface::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void VideoSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = pictureRect(m_frameSize);
    m_shownRect = area;
    const QRegion margins = event->region() - area;
    if (!margins.isEmpty())
        paintPanelBackground(painter, margins);
    if (area.isEmpty() || !event->region().intersects(area))
        return;
    // Pixels are written past the painter only where this paint may draw:
    // its region leaves out any opaque widget above the surface, and Qt
    // paints the others over it afterwards.
    if ((QRegion(area) - event->region()).isEmpty() && writeIntoWindowImage(painter, area)) {
        m_ownPicture = QImage();
        return;
    }
    if (m_ownPicture.size() != area.size())
        m_ownPicture = QImage(area.size(), QImage::Format_RGB32);
    m_writer(m_ownPicture);
    painter.drawImage(area.topLeft(), m_ownPicture);
}

// Writes the frame into the pixels under `area` when the painter draws
// straight onto an image of 32-bit pixels, at one device pixel per pixel,
// that nothing else shares, and would copy the pixels as they are.
bool VideoSurface::writeIntoWindowImage(QPainter& painter, const QRect& area)
{
    if (painter.opacity() != 1.0 || painter.hasClipping()
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    // The painter names the widget as its device; its engine paints on the
    // window's image.
    QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return false;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied
        && format != QImage::Format_ARGB32)
        return false;
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate || image->devicePixelRatio() != 1 || !image->isDetached()
        || transform.dx() != std::trunc(transform.dx()) || transform.dy() != std::trunc(transform.dy()))
        return false;
    const QRect target = area.translated(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()));
    if (!image->rect().contains(target))
        return false;
    const qsizetype stride = image->bytesPerLine();
    QImage window(image->bits() + target.y() * stride + target.x() * qsizetype(4), target.width(), target.height(),
                  stride, QImage::Format_RGB32);
    m_writer(window);
    return true;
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
