/*
 * A horizontal slider that reports its value changes only while attached, and signals when it
 * takes the keyboard focus.
 */
#include "player/TrackBar.h"

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setTickPosition(QSlider::NoTicks);
    setMaximum(0);
    connect(this, &QSlider::valueChanged, this, [this](int position) {
        if (m_handlerAttached)
            emit changed(position);
    });
}

void TrackBar::focusInEvent(QFocusEvent* event)
{
    QSlider::focusInEvent(event);
    emit entered();
}
