#pragma once
// A picture that acts as a button: it shows a picture, takes clicks with the
// hand cursor, and can show a pressed picture while the mouse is down. An
// inactive button shows the "no" cursor and reports no clicks; the Test
// section switches its buttons this way instead of disabling them.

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
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void loadIfExists(const QString& relativeName);

    bool m_active = false;
    bool m_pressedPictures = false;
    bool m_leftDown = false;
};
