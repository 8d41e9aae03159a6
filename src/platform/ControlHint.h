#pragma once
// A control's hint, as the user and assistive technology meet it: the hint
// shows as the tooltip and is the accessible description; the accessible
// name is the control's caption, or the hint where the control has none (a
// picture button, a picture). Screen readers and robots that drive the
// program through the accessibility bus find controls by that name.

#include <QString>

class QWidget;

void setControlHint(QWidget* control, const QString& hint, const QString& caption = {});
