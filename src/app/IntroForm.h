#pragma once
// The splash shown while the main window is built: one picture, no border
// and no caption, centred on the screen, sized to its picture.

#include <QWidget>

class IntroForm : public QWidget {
    Q_OBJECT
public:
    IntroForm();
};
