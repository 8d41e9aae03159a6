#pragma once
// The page's form controls as the user works them. Check boxes, radio
// buttons, selects and buttons act on a click; text fields and text areas
// are typed into through an editor laid over the control, on the drawing
// surface, while it has the focus. Submissions and clicks on controls with
// an ONCLICK go to the engine's host.

#include <QObject>
#include <QPoint>
#include <QRect>

class HtmlDocumentHost;
class HtmlScroller;
class QWidget;
class TDocumentRoot;

class FormEditor : public QObject {
public:
    FormEditor(TDocumentRoot& root, HtmlScroller& scroller, QWidget& surface, HtmlDocumentHost& host);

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

    QRect surfaceRect(int index) const;

    TDocumentRoot& m_root;
    HtmlScroller& m_scroller;
    QWidget& m_surface;
    HtmlDocumentHost& m_host;
    QWidget* m_editor = nullptr;  // the field being typed into, over its control
    int m_editing = -1;           // its control
};
