#pragma once
// The page's form controls as the user works them, for THtmlView. Check
// boxes, radio buttons, selects and buttons act on a click; text fields and
// text areas are typed into through an editor laid over the control while
// it has the focus. A submission is delivered through the control's
// OnFormSubmit once the click that made it has been handled.

#include <QObject>
#include <QPoint>

class THtmlView;
class QWidget;

class FormEditor : public QObject {
public:
    explicit FormEditor(THtmlView& view);

    // A click on control `index`, at a point of the document.
    void controlClicked(int index, QPoint documentPoint);
    // Ends typing into a field: before the page goes, or when the field
    // loses the focus.
    void stopEditing();
    // Keeps the editor over its control after a scroll or a new layout.
    void placeEditor();
    // The editor over the control being typed into, or null.
    QWidget* editor() const { return m_editor; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startEditing(int index);
    void chooseFromList(int index);
    void submitForm(int form, int submitter, QPoint imagePoint);
    void repaintControl(int index);

    THtmlView& m_view;
    QWidget* m_editor = nullptr;  // the field being typed into, over its control
    int m_editing = -1;           // its control
};
