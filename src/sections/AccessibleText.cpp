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

void setCaption(QLabel* label, const QString& caption)
{
    label->setText(caption);
    setAccessibleTexts(label, caption);
}
