/*
 * Paints a widget's background in the shared window colour, with white text, through its palette.
 */
#include "sections/Look.h"

#include <QPalette>

void ApplyWindowLook(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, kWindowColour);
    palette.setColor(QPalette::WindowText, kLabelTextColour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
