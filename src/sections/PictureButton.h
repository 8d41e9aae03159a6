#pragma once
// A picture that acts as a button: it shows a picture, takes clicks with the
// hand cursor, and can show a pressed picture while the mouse is down. An
// inactive button shows the "no" cursor and ignores clicks; the Test section
// switches its buttons this way instead of disabling them.

#include <QImage>
#include <QLabel>

#include <functional>

class PictureButton : public QLabel {
    Q_OBJECT
public:
    PictureButton(const QString& objectName, QWidget* parent);

    // Shows `picture`, e.g. the one stored with the form.
    void SetPicture(const QImage& picture);
    // Loads the picture from a file; throws AppError when it cannot be read.
    void LoadPictureFile(const QString& fileName);

    // With pressed pictures on, mouse down loads "images\" + name +
    // "indent.jpg" and mouse up "images\" + name + ".jpg" from the
    // application folder, each only if that file exists.
    void EnablePressedPictures();

    // Active: hand cursor, `handler` runs on click. Inactive: "no" cursor.
    void Activate(std::function<void()> handler);
    void Deactivate();
    bool IsActive() const { return static_cast<bool>(m_clickHandler); }

    // Runs the click handler as a click would (nothing when inactive).
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void loadIfExists(const QString& relativeName);

    std::function<void()> m_clickHandler;
    bool m_pressedPictures = false;
    bool m_leftDown = false;
};
