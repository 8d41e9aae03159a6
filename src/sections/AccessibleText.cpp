#include "sections/AccessibleText.h"

#include "content/TextHelpers.h"

#include <QLabel>

void setAccessibleTexts(QWidget* control, const QString& caption)
{
    const QString hint = control->toolTip();
    control->setAccessibleName(IsNonBlank(caption) ? caption : hint);
    control->setAccessibleDescription(hint);
}

void setAccessibleTexts(QWidget* control)
{
    setAccessibleTexts(control, QString());
}

void setControlHint(QWidget* control, const QString& hint, const QString& caption)
{
    control->setToolTip(hint);
    setAccessibleTexts(control, caption.trimmed());
}

void setCaption(QLabel* label, const QString& caption)
{
    label->setText(caption);
    setAccessibleTexts(label, caption);
}
