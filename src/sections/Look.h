#pragma once
// The look shared by every window of the program.

#include <QColor>
#include <QWidget>

inline const QColor kWindowColour(21, 66, 105);
inline const QColor kLabelTextColour(Qt::white);
inline const QColor kSearchLabelColour(255, 201, 0);

// Gives `widget` the window colour as its background and white text.
void ApplyWindowLook(QWidget* widget);
