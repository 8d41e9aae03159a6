#include "player/TrackBar.h"

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setTickPosition(QSlider::NoTicks);
    setMaximum(0);
    connect(this, &QSlider::valueChanged, this, &TrackBar::positionChanged);
}

void TrackBar::SetChangeHandler(std::function<void()> handler)
{
    m_changeHandler = std::move(handler);
    m_handlerAttached = true;
}

void TrackBar::focusInEvent(QFocusEvent* event)
{
    QSlider::focusInEvent(event);
    emit entered();
}

void TrackBar::positionChanged()
{
    if (m_handlerAttached && m_changeHandler)
        m_changeHandler();
}
