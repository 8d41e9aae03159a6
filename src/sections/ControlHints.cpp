/*
 * Sets tool tips and accessible names; the name falls back to the hint when the caption or the
 * label's text is blank.
 */
#include "sections/ControlHints.h"

#include "content/TextHelpers.h"

#include <QLabel>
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

void SetLabelText(QLabel* label, const QString& text)
{
    label->setText(text);
    // The hint is read back from the accessible description, so the fallback has text only after
    // SetControlHint has run on this label.
    label->setAccessibleName(IsNonBlank(text) ? text : label->accessibleDescription());
}
