#pragma once
// A section's track bar: a horizontal slider whose changes reach its section
// only while its change handler is attached. The clip player detaches it
// while it moves the thumb from code, so that showing progress never seeks;
// the section attaches it again when the track bar gets focus (`entered`),
// and from then on every change of position is reported by `changed`.

#include <QSlider>

class TrackBar : public QSlider {
    Q_OBJECT
public:
    // Starts at position 0 of maximum 0, attached, as after a clip.
    explicit TrackBar(QWidget* parent = nullptr);

    void detachChangeHandler() { m_handlerAttached = false; }
    void attachChangeHandler() { m_handlerAttached = true; }
    bool isChangeHandlerAttached() const { return m_handlerAttached; }

signals:
    // The track bar received the keyboard focus.
    void entered();
    // The position changed while the change handler was attached.
    void changed(int position);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    bool m_handlerAttached = true;
};
