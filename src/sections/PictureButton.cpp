#include "sections/PictureButton.h"

#include "platform/PictureFile.h"
#include "platform/ContentPath.h"

#include <QFileInfo>
#include <QMouseEvent>

PictureButton::PictureButton(const QString& objectName, QWidget* parent) : QLabel(parent)
{
    setObjectName(objectName);
    setScaledContents(true);
    setCursor(Qt::ArrowCursor);
}

void PictureButton::setPicture(const QImage& picture)
{
    setPixmap(QPixmap::fromImage(picture));
}

void PictureButton::loadPictureFile(const QString& fileName)
{
    setPicture(LoadPicture(fileName));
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
    if (m_active)
        emit clicked();
}

void PictureButton::loadIfExists(const QString& relativeName)
{
    const QString path = ContentPath(relativeName);
    if (QFileInfo::exists(path))
        loadPictureFile(path);
}

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QLabel::mousePressEvent(event);
    m_leftDown = true;
    if (m_pressedPictures)
        loadIfExists(QStringLiteral("images\\") + objectName() + QStringLiteral("indent.jpg"));
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QLabel::mouseReleaseEvent(event);
    const bool wasDown = std::exchange(m_leftDown, false);
    if (m_pressedPictures)
        loadIfExists(QStringLiteral("images\\") + objectName() + QStringLiteral(".jpg"));
    if (wasDown && rect().contains(event->position().toPoint()))
        click();
}
