#pragma once
// Shows the frames of a clip inside a panel. The surface is a child of the
// panel and always covers it; the picture sits in the middle, as large as
// the panel allows with its proportions kept, and the panel's own background
// shows around it. It only paints what it is given.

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
    const QImage& picture() const { return m_picture; }

signals:
    // The panel changed size; the owner converts the frame again.
    void resized();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    QSize m_frameSize;
};
