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

void PictureButton::SetPicture(const QImage& picture)
{
    setPixmap(QPixmap::fromImage(picture));
}

void PictureButton::LoadPictureFile(const QString& fileName)
{
    SetPicture(loadPicture(fileName));
}

void PictureButton::EnablePressedPictures()
{
    m_pressedPictures = true;
}

void PictureButton::Activate(std::function<void()> handler)
{
    m_clickHandler = std::move(handler);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::Deactivate()
{
    m_clickHandler = nullptr;
    setCursor(Qt::ForbiddenCursor);
}

void PictureButton::Click()
{
    if (m_clickHandler) {
        const auto handler = m_clickHandler;  // the handler may replace itself
        handler();
    }
}

void PictureButton::loadIfExists(const QString& relativeName)
{
    const QString path = contentPath(relativeName);
    if (QFileInfo::exists(path))
        LoadPictureFile(path);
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
        Click();
}
