#pragma once
// Moving the keyboard focus along the tab order from code. Qt gives the
// focus to any widget it is asked to, even a picture that cannot use it; a
// move from code should land where a press of Tab would.

class QWidget;

// Whether `widget` can take the focus by Tab: shown, enabled and accepting
// Tab focus.
bool canTakeTabFocus(const QWidget* widget);

// Gives the focus to the first control after `control` in tab order that
// can take it (wrapping round the window); nothing changes when none can.
void focusNextControlAfter(QWidget* control);
