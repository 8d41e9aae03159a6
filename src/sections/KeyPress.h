#pragma once
// The keyboard of the program's own picture and label buttons: with the
// focus on one, Space, Enter and Return press it, and a dotted frame shows
// where the focus is (the pictures have no frame of their own).

#include <Qt>

class QEvent;
class QColor;
class QKeyEvent;
class QPainter;
class QRect;
class QWidget;

// Whether `event` is a press of Return or Enter.
bool isEnterKey(const QEvent* event);

// Whether `event` presses a focused button: Space, Enter or Return without
// Ctrl or Alt, not repeated by a held key.
bool pressesButton(const QKeyEvent* event);

// Focus frames show once the keyboard has moved the focus (Tab, Shift+Tab
// or a key of the program), as desktops do for mouse users, who would
// otherwise see a frame on the first button after start-up. Each focus
// frame's owner reports the reason of every focus it takes.
void noteFocusReason(Qt::FocusReason reason);
bool focusFramesShown();

// Draws the dotted focus frame along `rect`: light on the program's dark
// colours unless `colour` says otherwise.
void drawFocusFrame(QPainter& painter, const QRect& rect, const QColor& colour);
void drawFocusFrame(QPainter& painter, const QRect& rect);
// From a paint event: the frame, while `widget` has the focus and frames show.
void paintFocusFrameOf(QWidget* widget);
