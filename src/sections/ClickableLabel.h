#pragma once
// A label that reports left clicks, with the hand cursor: the caption labels
// of the picture buttons of the message box and dialogs. It takes the focus
// by Tab (a mouse click leaves the focus where it is); with the focus, Space
// or Enter clicks it.

#include <QLabel>

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    ClickableLabel(const QString& objectName, QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool m_leftDown = false;
};
