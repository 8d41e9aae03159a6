#pragma once
// A picture that acts as a button: it shows a picture, takes clicks with the
// hand cursor, and can show a pressed picture while the mouse is down. An
// inactive button shows the "no" cursor and reports no clicks; the Test
// section switches its buttons this way instead of disabling them. Having no
// caption, it is named for accessibility by its hint, kept up to date.
// It takes the focus by Tab only (a mouse click leaves the focus where it
// is); with the focus, Space or Enter clicks it.

#include <QImage>
#include <QLabel>

class PictureButton : public QLabel {
    Q_OBJECT
public:
    // Starts inactive, with the arrow cursor, until activate() is called.
    PictureButton(const QString& objectName, QWidget* parent);

    // Shows `picture`, e.g. the one stored with the form.
    void setPicture(const QImage& picture);
    // Loads the picture from a file; throws AppError when it cannot be read.
    void loadPictureFile(const QString& fileName);

    // With pressed pictures on, mouse down loads "images\" + name +
    // "indent.jpg" and mouse up "images\" + name + ".jpg" from the
    // application folder, each only if that file exists.
    void enablePressedPictures();

    // Active: hand cursor, clicks are reported. Inactive: "no" cursor.
    void activate();
    void deactivate();
    bool isActive() const { return m_active; }

    // Reports a click as the mouse would (nothing when inactive).
    void click();

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void loadIfExists(const QString& relativeName);

    bool m_active = false;
    bool m_pressedPictures = false;
    bool m_leftDown = false;
};
