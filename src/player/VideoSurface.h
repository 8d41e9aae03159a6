#pragma once
// Shows the frames of a clip inside a panel. The surface is a child of the
// panel and always covers it; the picture sits in the middle, as large as
// the panel allows with its proportions kept, and the panel's own background
// shows around it.
//
// The surface is opaque: it paints every pixel of itself (the margins in the
// panel's background), so that a new frame never makes the panel or anything
// below it paint, and a new frame of the same size repaints only the
// picture's rectangle. Frames are converted straight into the image that is
// shown (pictureToFill, then pictureFilled), without a copy per frame.

#include <QImage>
#include <QWidget>

class VideoSurface : public QWidget {
    Q_OBJECT
public:
    // Becomes a child of `panel`, covering it, and follows its size.
    explicit VideoSurface(QWidget* panel);

    // The picture size for a frame whose display size is `frameSize`.
    QRect pictureRect(QSize frameSize) const;

    // Shows `picture`, which should have the size of pictureRect(); a picture
    // of another size is scaled to it.
    void showPicture(QImage picture, QSize frameSize);
    // The shown image, for the next frame to be written into; then
    // pictureFilled() shows it.
    QImage& pictureToFill() { return m_picture; }
    void pictureFilled(QSize frameSize);
    const QImage& picture() const { return m_picture; }

signals:
    // The panel changed size; the owner converts the frame again.
    void resized();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void paintPanelBackground(QPainter& painter, const QRegion& region);

    QImage m_picture;
    QSize m_frameSize;
    QRect m_shownRect;
};
