/*
 * Sets the hint as the tooltip and accessible description, and the trimmed caption as the
 * accessible name, falling back to the hint when the caption is blank.
 */
#include "platform/ControlHint.h"

#include <QWidget>

void setControlHint(QWidget* control, const QString& hint, const QString& caption)
{
    control->setToolTip(hint);
    control->setAccessibleName(caption.trimmed().isEmpty() ? hint : caption.trimmed());
    control->setAccessibleDescription(hint);
}
