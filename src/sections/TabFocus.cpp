/*
 * Moves the focus along the chain to the next widget that a Tab press could reach.
 */
#include "sections/TabFocus.h"

#include <QWidget>

bool canTakeTabFocus(const QWidget* widget)
{
    // The mask test passes for Tab and Strong focus and fails for Click-only focus.
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

void focusNextControlAfter(QWidget* control)
{
    // The walk stops when it comes back to `control` or reaches null, so a chain with no candidate
    // ends quietly.
    for (QWidget* next = control->nextInFocusChain(); next && next != control; next = next->nextInFocusChain()) {
        if (canTakeTabFocus(next)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}
