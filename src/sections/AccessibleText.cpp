/*
 * Sets what a screen reader reads for a control: the accessible name is the caption when it is not
 * blank and the tool tip otherwise, and the description is always the tool tip. The other helpers
 * first set a caption or a hint, then work out both texts again through setAccessibleTexts.
 */
#include "sections/AccessibleText.h"

#include "content/TextHelpers.h"

#include <QLabel>
#include <QPushButton>
#include <QRect>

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
    // Trimmed, so padding around a caption does not reach the accessible name.
    setAccessibleTexts(control, caption.trimmed());
}

void setCaption(QLabel* label, const QString& caption)
{
    label->setText(caption);
    setAccessibleTexts(label, caption);
}

QPushButton* makeHintedButton(QWidget* parent, const char* name, const QRect& place, const QString& caption,
                              const QString& hint)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setFocusPolicy(Qt::StrongFocus);
    // Every '&' is taken out of the name only, so "&Save" is read as "Save" while the visible
    // caption keeps the mnemonic. The copy leaves `caption` itself untouched.
    setControlHint(button, hint, QString(caption).remove(QLatin1Char('&')));
    return button;
}
