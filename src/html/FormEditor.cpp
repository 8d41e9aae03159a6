/*
 * Turns clicks on a page's form controls into changes of the HtmlForms state held by the root,
 * pop-up menus, in-place editors or submissions to the host. controlClicked dispatches on the
 * control's kind: check boxes, radios, selects and resets change state and repaint, while text
 * kinds open a QLineEdit or QPlainTextEdit parented to the surface. At most one editor exists at a
 * time; m_editor and m_editing are set together by startEditing and cleared together by
 * stopEditing. Control rectangles come from the root in document coordinates and are mapped to the
 * surface through the scroller, so placeEditor must run again after a scroll or relayout.
 */
#include "FormEditor.h"

#include "DocumentRoot.h"
#include "HtmlDocumentHost.h"
#include "HtmlScroller.h"

#include <QActionGroup>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

FormEditor::FormEditor(TDocumentRoot& root, HtmlScroller& scroller, QWidget& surface, HtmlDocumentHost& host)
    : m_root(root)
    , m_scroller(scroller)
    , m_surface(surface)
    , m_host(host)
{
}

QRect FormEditor::surfaceRect(int index) const
{
    // Placement and repaint both go through this mapping, so they follow scrolling in the same
    // way.
    return m_scroller.toSurface(m_root.formControlRect(index));
}

void FormEditor::repaintControl(int index)
{
    // A two-pixel margin around the control makes sure its outer edges are repainted too.
    m_surface.update(surfaceRect(index).adjusted(-2, -2, 2, 2));
}

void FormEditor::controlClicked(int index, QPoint documentPoint)
{
    HtmlForms& forms = m_root.forms();
    // Taken by value. The host call at the end reads the control again, so it sees the state after
    // the click.
    const FormControl control = forms.control(index);
    if (control.disabled)
        return;
    switch (control.kind) {
    case FormControlKind::Checkbox:
        if (forms.toggle(index))
            repaintControl(index);
        break;
    case FormControlKind::Radio:
        // Checking a radio can uncheck others of its group anywhere on the page, so the whole
        // surface is repainted, not just this control.
        if (forms.check(index))
            m_surface.update();
        break;
    case FormControlKind::Submit:
    case FormControlKind::Image:
        // The click point relative to the control's top-left corner goes with the submission. For
        // example, a click at document (130, 45) on a control whose rectangle starts at (100, 40)
        // gives (30, 5).
        submitForm(control.form, index, documentPoint - m_root.formControlRect(index).topLeft());
        break;
    case FormControlKind::Reset:
        // A reset can change every control of the form, so the whole surface is repainted.
        forms.reset(control.form);
        m_surface.update();
        break;
    case FormControlKind::Select:
        chooseFromList(index);
        break;
    case FormControlKind::Text:
    case FormControlKind::Password:
    case FormControlKind::TextArea:
        startEditing(index);
        break;
    case FormControlKind::Button:
    case FormControlKind::Hidden:
    case FormControlKind::File:  // FIXME: no file can be chosen; the field shows greyed and sends an empty name.
        break;
    }
    // Disabled controls returned earlier, so only enabled ones reach the host. The host is told
    // after the click has had its own effect.
    if (!control.onClick.isEmpty())
        m_host.objectClicked(forms.control(index), control.onClick);
}

void FormEditor::chooseFromList(int index)
{
    const FormControl& control = m_root.forms().control(index);
    // Parented to the surface and deleted when it closes, so each click builds a fresh menu from
    // the current options.
    auto* menu = new QMenu(&m_surface);
    menu->setObjectName(QStringLiteral("formSelectMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // One choice shows as radio items; MULTIPLE as check items.
    auto* group = control.multiple ? nullptr : new QActionGroup(menu);
    for (int i = 0; i < control.options.size(); ++i) {
        QAction* action = menu->addAction(control.options.at(i).text);
        action->setCheckable(true);
        if (group)
            group->addAction(action);
        action->setChecked(control.options.at(i).selected);
        // The index is checked against the count again because the forms may change while the menu
        // is open. The control is repainted only when choose reports a change.
        connect(action, &QAction::triggered, this, [this, index, i] {
            if (index < m_root.forms().count() && m_root.forms().choose(index, i))
                repaintControl(index);
        });
    }
    const QRect rect = surfaceRect(index);
    // The menu pops up under the control's bottom-left corner, mapped to global screen
    // coordinates.
    menu->popup(m_surface.mapToGlobal(rect.bottomLeft()));
}

void FormEditor::startEditing(int index)
{
    // Any earlier editor is closed first, so a second field never leaves the first one open.
    stopEditing();
    const FormControl& control = m_root.forms().control(index);
    // A read-only field returns only after the old editor is closed, so no editor remains.
    if (control.readOnly)
        return;
    m_editing = index;
    if (control.kind == FormControlKind::TextArea) {
        auto* editor = new QPlainTextEdit(&m_surface);
        editor->setPlainText(control.value);
        editor->setFrameStyle(QFrame::Box | QFrame::Plain);
        connect(editor, &QPlainTextEdit::textChanged, this, [this, index, editor] {
            // Each change is copied into the form at once; nothing is written back when the editor
            // closes.
            m_root.forms().setText(index, editor->toPlainText());
        });
        m_editor = editor;
    } else {
        auto* editor = new QLineEdit(&m_surface);
        editor->setText(control.value);
        editor->setEchoMode(control.kind == FormControlKind::Password ? QLineEdit::Password : QLineEdit::Normal);
        if (control.maxLength >= 0)
            editor->setMaxLength(control.maxLength);
        // textEdited fires only for user edits, so the setText above does not write the value
        // back.
        connect(editor, &QLineEdit::textEdited, this, [this, index](const QString& text) { m_root.forms().setText(index, text); });
        // Enter in a text field submits its form, as browsers do.
        connect(editor, &QLineEdit::returnPressed, this, [this, index] {
            // The form index is read before stopEditing clears the editing state. The call passes
            // -1 as the submitter because no control index applies.
            const int form = m_root.forms().control(index).form;
            stopEditing();
            submitForm(form, -1, QPoint());
        });
        m_editor = editor;
    }
    m_editor->setObjectName(QStringLiteral("formEditor"));
    m_editor->setAccessibleName(control.name);
    m_editor->setFont(m_surface.font());
    // The filter watches for FocusOut, which ends the editing.
    m_editor->installEventFilter(this);
    placeEditor();
    m_editor->show();
    m_editor->setFocus(Qt::MouseFocusReason);
}

void FormEditor::stopEditing()
{
    if (!m_editor)
        return;
    // The members are cleared before teardown, so a queued stopEditing that arrives later returns
    // at once.
    QWidget* editor = m_editor;
    const int index = m_editing;
    m_editor = nullptr;
    m_editing = -1;
    editor->removeEventFilter(this);
    editor->hide();
    // Deferred deletion, because this can run inside the editor's own returnPressed handler, and
    // the editor must still exist while its signal is delivered.
    editor->deleteLater();
    // The forms may have changed since editing began, so the index is checked before repainting.
    if (index >= 0 && index < m_root.forms().count())
        repaintControl(index);
}

void FormEditor::placeEditor()
{
    if (m_editor && m_editing >= 0)
        m_editor->setGeometry(surfaceRect(m_editing));
}

bool FormEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_editor && event->type() == QEvent::FocusOut)
        QMetaObject::invokeMethod(this, &FormEditor::stopEditing, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void FormEditor::submitForm(int form, int submitter, QPoint imagePoint)
{
    // A form index out of range, such as -1, is ignored and nothing is sent.
    if (form < 0 || form >= m_root.forms().formCount())
        return;
    m_host.formSubmitted(m_root.forms().submission(form, submitter, imagePoint));
}
