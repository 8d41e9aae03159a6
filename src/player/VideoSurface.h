#pragma once
// Shows the frames of a clip inside a panel. The surface is a child of the
// panel and always covers it; the picture sits in the middle, as large as
// the panel allows with its proportions kept, and the panel's own background
// shows around it.
//
// The surface is opaque: it paints every pixel of itself (the margins in the
// panel's background), so that a new frame never makes the panel or anything
// below it paint, and a new frame of the same size repaints only the
// picture's rectangle.
//
// The surface holds no picture of its own. Its owner gives it a writer that
// puts the current frame into an image at that image's size, and the frame
// is written when the surface paints: straight into the window's image where
// that image takes it (its pixel layout, no scaling, the whole picture to be
// painted), so that a frame costs one conversion and no copy; otherwise into
// an image of the surface's own, which is then drawn.
#include <QImage>
#include <QWidget>

#include <functional>

class VideoSurface : public QWidget {
    Q_OBJECT
public:
    // Writes the current frame into `target`, scaled to its size.
    using FrameWriter = std::function<void(QImage& target)>;

    // Becomes a child of `panel`, covering it, and follows its size.
    VideoSurface(QWidget* panel, FrameWriter writer);

    // The picture's place for a frame whose display size is `frameSize`.
    QRect pictureRect(QSize frameSize) const;
    // The current frame is new, or changed how it looks; it is painted at
    // the next paint.
    void frameChanged(QSize frameSize);
    // The picture on show, written anew; a null image before the first frame.
    QImage picture() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool writeIntoWindowImage(QPainter& painter, const QRect& area);
    void paintPanelBackground(QPainter& painter, const QRegion& region);

    FrameWriter m_writer;
    QSize m_frameSize;
    QRect m_shownRect;
    // Only for paints that the window's image cannot take.
    QImage m_ownPicture;
};
