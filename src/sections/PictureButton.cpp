/*
 * Turns a QLabel into a button. Mouse releases and accepted keys both go through click(), which
 * emits clicked() only while the button is active. With pressed pictures on, a left press and its
 * release swap the picture from files when those files exist. The picture is painted first and the
 * focus frame over it. The accessible texts are rebuilt from the tool tip each time it changes.
 */
#include "sections/PictureButton.h"

#include "content/ContentCatalog.h"
#include "platform/ContentPath.h"
#include "platform/PictureFile.h"
#include "sections/AccessibleText.h"
#include "sections/KeyPress.h"

#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

PictureButton::PictureButton(const QString& objectName, QWidget* parent) : QLabel(parent)
{
    setObjectName(objectName);
    // The pixmap is stretched to the label's size, whatever its own size.
    setScaledContents(true);
    setCursor(Qt::ArrowCursor);
    // Tab focus only, so clicking the button does not move the keyboard focus to it.
    setFocusPolicy(Qt::TabFocus);
}

void PictureButton::setPicture(const QImage& picture)
{
    setPixmap(QPixmap::fromImage(picture));
}

void PictureButton::loadPictureFile(const QString& fileName)
{
    setPicture(loadPicture(fileName));
}

void PictureButton::enablePressedPictures()
{
    m_pressedPictures = true;
}

void PictureButton::activate()
{
    m_active = true;
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::deactivate()
{
    m_active = false;
    setCursor(Qt::ForbiddenCursor);
}

void PictureButton::click()
{
    // Mouse and key clicks both pass this check, so an inactive button reports nothing however it
    // is pressed.
    if (m_active)
        emit clicked();
}

void PictureButton::loadIfExists(const QString& relativeName)
{
    // A missing file leaves the current picture as it is instead of failing.
    const QString path = workingPath(relativeName);
    if (QFileInfo::exists(path))
        loadPictureFile(path);
}

bool PictureButton::event(QEvent* event)
{
    // Rebuilt on each tool tip change, so the spoken name follows the hint.
    if (event->type() == QEvent::ToolTipChange)
        setAccessibleTexts(this);
    return QLabel::event(event);
}

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    // Other buttons get QLabel's handling and leave m_leftDown untouched.
    if (event->button() != Qt::LeftButton)
        return QLabel::mousePressEvent(event);
    // Remembered so that a release clicks only after a press that began on this button.
    m_leftDown = true;
    if (m_pressedPictures)
        loadIfExists(ContentCatalog::picture(objectName() + QStringLiteral("indent")));
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QLabel::mouseReleaseEvent(event);
    // The flag is cleared in every case, so a release without a matching press, or a second
    // release, never clicks.
    const bool wasDown = std::exchange(m_leftDown, false);
    if (m_pressedPictures)
        loadIfExists(ContentCatalog::picture(objectName()));
    // A release outside the button cancels the click; the normal picture is restored either way.
    if (wasDown && rect().contains(event->position().toPoint()))
        click();
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    if (!pressesButton(event))
        return QLabel::keyPressEvent(event);
    // Keys that pressesButton rejects go on to QLabel; accepted ones click, still subject to the
    // active state.
    click();
}

void PictureButton::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    // Drawn after the label so the focus frame lies over the picture.
    paintFocusFrameOf(this);
}

void PictureButton::focusInEvent(QFocusEvent* event)
{
    noteFocusReason(event->reason());
    QLabel::focusInEvent(event);
}
