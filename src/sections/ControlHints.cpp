#include "sections/ControlHints.h"

#include "content/TextHelpers.h"

#include <QWidget>

void SetControlHint(QWidget* control, const QString& hint, const QString& caption)
{
    control->setToolTip(hint);
    control->setAccessibleDescription(hint);
    control->setAccessibleName(IsNonBlank(caption) ? caption : hint);
}

void SetControlCaption(QWidget* control, const QString& caption)
{
    control->setAccessibleName(caption);
}
