#pragma once
// What a screen reader, or a robot driving the program through the
// accessibility bus, reads for a control: its accessible name is its caption,
// or its hint where it has no caption, and its description is its hint.

#include <QString>

class QLabel;
class QPushButton;
class QRect;
class QWidget;

// Sets both from `caption` and the control's hint (its tool tip); call it
// again when either changes. A control with neither gets `caption` as the
// words that name it, e.g. "Video" for a panel.
void setAccessibleTexts(QWidget* control, const QString& caption);
// For a control without a caption: the hint names it.
void setAccessibleTexts(QWidget* control);
// Gives `control` its hint (the tool tip) and the accessible texts that
// follow from it and from `caption`.
void setControlHint(QWidget* control, const QString& hint, const QString& caption = {});
// Sets a label's caption and the accessible texts that follow it (the hint
// names the label while its caption is blank).
void setCaption(QLabel* label, const QString& caption);
// A push button placed on `parent`, reached by Tab, with its hint; a screen
// reader reads its caption without the mnemonic's "&".
QPushButton* makeHintedButton(QWidget* parent, const char* name, const QRect& place, const QString& caption,
                              const QString& hint);
