/*
 * Keyboard helpers for the program's own buttons: the key tests decide what presses a button, a
 * flag shared by the whole file records whether the keyboard has moved the focus, and the painting
 * helpers draw the dotted frame only once it has. Frame owners report each focus reason before
 * they paint.
 */
#include "sections/KeyPress.h"

#include "sections/Look.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

bool isEnterKey(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool pressesButton(const QKeyEvent* event)
{
    if (event->isAutoRepeat() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const int key = event->key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

namespace {
// Set once and never cleared, so frames keep showing for the rest of the run.
bool framesShown = false;
}

void noteFocusReason(Qt::FocusReason reason)
{
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
        framesShown = true;
}

bool focusFramesShown()
{
    return framesShown;
}

void paintFocusFrameOf(QWidget* widget)
{
    if (!widget->hasFocus() || !focusFramesShown())
        return;
    QPainter painter(widget);
    // The rectangle is shrunk by one pixel on the right and bottom so the frame's outer lines are
    // drawn inside the widget.
    drawFocusFrame(painter, widget->rect().adjusted(0, 0, -1, -1));
}

void drawFocusFrame(QPainter& painter, const QRect& rect, const QColor& colour)
{
    QPen pen(colour);
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
}

void drawFocusFrame(QPainter& painter, const QRect& rect)
{
    drawFocusFrame(painter, rect, kSearchLabelColour);
}
