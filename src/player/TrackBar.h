#pragma once
// A section's track bar: a horizontal slider that carries its owner's
// change handler. The clip player detaches the handler while it moves the
// thumb from code, so that showing progress never seeks; the section
// attaches it again when the track bar gets focus (the `entered` signal).

#include <QSlider>

#include <functional>

class TrackBar : public QSlider {
    Q_OBJECT
public:
    // Starts at position 0 of maximum 0, as the player leaves it after a clip.
    explicit TrackBar(QWidget* parent = nullptr);

    // Sets the handler called on every change of position while attached.
    // A new handler starts attached.
    void SetChangeHandler(std::function<void()> handler);
    void DetachChangeHandler() { m_handlerAttached = false; }
    void AttachChangeHandler() { m_handlerAttached = true; }
    bool changeHandlerAttached() const { return m_handlerAttached; }

signals:
    // The track bar received the keyboard focus.
    void entered();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void positionChanged();

    std::function<void()> m_changeHandler;
    bool m_handlerAttached = true;
};
