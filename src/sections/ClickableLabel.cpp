/*
 * Turns a label into a control that can be clicked. A left press arms it, and a release inside the
 * label emits clicked. While it has the focus, a key that pressesButton accepts emits clicked too.
 * paintFocusFrameOf draws after the label's own painting.
 */
#include "sections/ClickableLabel.h"

#include "sections/KeyPress.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

ClickableLabel::ClickableLabel(const QString& objectName, QWidget* parent) : QLabel(parent)
{
    setObjectName(objectName);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_leftDown = true;
    QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // std::exchange clears the flag on every left release. A press that began elsewhere does not
    // count, and the click is also lost when the mouse is released outside the label.
    const bool wasDown = event->button() == Qt::LeftButton && std::exchange(m_leftDown, false);
    QLabel::mouseReleaseEvent(event);
    if (wasDown && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickableLabel::keyPressEvent(QKeyEvent* event)
{
    if (!pressesButton(event))
        return QLabel::keyPressEvent(event);
    emit clicked();
}

void ClickableLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    paintFocusFrameOf(this);
}

void ClickableLabel::focusInEvent(QFocusEvent* event)
{
    // The reason goes to noteFocusReason before the base handler runs, as FocusRing does for its
    // target.
    noteFocusReason(event->reason());
    QLabel::focusInEvent(event);
}
