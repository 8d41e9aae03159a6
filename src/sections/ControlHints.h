#pragma once
// Hints and accessible names of the sections' controls. Screen readers and
// the end-to-end tests find a control by its accessible name: its caption,
// or its hint where it has no caption. The hint is also its description.

#include <QString>

class QWidget;

// Sets the hint as tooltip and accessible description, and names the control
// after `caption`, or after the hint when the caption is blank.
void SetControlHint(QWidget* control, const QString& hint, const QString& caption = QString());

// Names a control that has a caption but no hint.
void SetControlCaption(QWidget* control, const QString& caption);

class QLabel;

// Shows `text` in a label whose text is a value (a mark, a time, a notice):
// the text is its accessible name, and its hint while the text is blank.
void SetLabelText(QLabel* label, const QString& text);
