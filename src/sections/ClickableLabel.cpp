#include "sections/ClickableLabel.h"

#include <QMouseEvent>

ClickableLabel::ClickableLabel(const QString& objectName, QWidget* parent) : QLabel(parent)
{
    setObjectName(objectName);
    setCursor(Qt::PointingHandCursor);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_leftDown = true;
    QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasDown = event->button() == Qt::LeftButton && std::exchange(m_leftDown, false);
    QLabel::mouseReleaseEvent(event);
    if (wasDown && rect().contains(event->position().toPoint()))
        emit clicked();
}
