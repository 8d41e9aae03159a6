#pragma once
// A dotted frame just outside a control that shows while the control has
// the keyboard focus: for the video panels, whose clip covers all of them, so
// that a frame of their own would not show. The ring is a sibling of the
// control, under it, and takes no clicks.

#include <QWidget>

class FocusRing : public QWidget {
    Q_OBJECT
public:
    // `target` must have a parent; the ring lives as its sibling.
    explicit FocusRing(QWidget* target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();

    QWidget* m_target;
};
