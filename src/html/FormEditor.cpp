#include "FormEditor.h"

#include "HtmlView.h"

#include <QActionGroup>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

FormEditor::FormEditor(THtmlView& view)
    : m_view(view)
{
}

void FormEditor::repaintControl(int index)
{
    m_view.m_paintPanel->update(m_view.toSurface(m_view.m_root.formControlRect(index)).adjusted(-2, -2, 2, 2));
}

void FormEditor::controlClicked(int index, QPoint documentPoint)
{
    HtmlForms& forms = m_view.m_root.forms();
    const FormControl control = forms.control(index);
    if (control.disabled)
        return;
    switch (control.kind) {
    case FormControlKind::Checkbox:
        if (forms.toggle(index))
            repaintControl(index);
        break;
    case FormControlKind::Radio:
        if (forms.check(index))
            m_view.m_paintPanel->update();
        break;
    case FormControlKind::Submit:
    case FormControlKind::Image:
        submitForm(control.form, index, documentPoint - m_view.m_root.formControlRect(index).topLeft());
        break;
    case FormControlKind::Reset:
        forms.reset(control.form);
        m_view.m_paintPanel->update();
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
    if (!control.onClick.isEmpty() && m_view.OnObjectClick)
        m_view.OnObjectClick(forms.control(index), control.onClick);
}

void FormEditor::chooseFromList(int index)
{
    const FormControl& control = m_view.m_root.forms().control(index);
    auto* menu = new QMenu(m_view.m_paintPanel);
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
        connect(action, &QAction::triggered, this, [this, index, i] {
            if (index < m_view.m_root.forms().count() && m_view.m_root.forms().choose(index, i))
                repaintControl(index);
        });
    }
    const QRect rect = m_view.toSurface(m_view.m_root.formControlRect(index));
    menu->popup(m_view.m_paintPanel->mapToGlobal(rect.bottomLeft()));
}

void FormEditor::startEditing(int index)
{
    stopEditing();
    const FormControl& control = m_view.m_root.forms().control(index);
    if (control.readOnly)
        return;
    m_editing = index;
    if (control.kind == FormControlKind::TextArea) {
        auto* editor = new QPlainTextEdit(m_view.m_paintPanel);
        editor->setPlainText(control.value);
        editor->setFrameStyle(QFrame::Box | QFrame::Plain);
        connect(editor, &QPlainTextEdit::textChanged, this, [this, index, editor] {
            m_view.m_root.forms().setText(index, editor->toPlainText());
        });
        m_editor = editor;
    } else {
        auto* editor = new QLineEdit(m_view.m_paintPanel);
        editor->setText(control.value);
        editor->setEchoMode(control.kind == FormControlKind::Password ? QLineEdit::Password : QLineEdit::Normal);
        if (control.maxLength >= 0)
            editor->setMaxLength(control.maxLength);
        connect(editor, &QLineEdit::textEdited, this, [this, index](const QString& text) { m_view.m_root.forms().setText(index, text); });
        // Enter in a text field submits its form, as browsers do.
        connect(editor, &QLineEdit::returnPressed, this, [this, index] {
            const int form = m_view.m_root.forms().control(index).form;
            stopEditing();
            submitForm(form, -1, QPoint());
        });
        m_editor = editor;
    }
    m_editor->setObjectName(QStringLiteral("formEditor"));
    m_editor->setAccessibleName(control.name);
    m_editor->setFont(m_view.m_paintPanel->font());
    m_editor->installEventFilter(this);
    placeEditor();
    m_editor->show();
    m_editor->setFocus(Qt::MouseFocusReason);
}

void FormEditor::stopEditing()
{
    if (!m_editor)
        return;
    QWidget* editor = m_editor;
    const int index = m_editing;
    m_editor = nullptr;
    m_editing = -1;
    editor->removeEventFilter(this);
    editor->hide();
    editor->deleteLater();
    if (index >= 0 && index < m_view.m_root.forms().count())
        repaintControl(index);
}

void FormEditor::placeEditor()
{
    if (m_editor && m_editing >= 0)
        m_editor->setGeometry(m_view.toSurface(m_view.m_root.formControlRect(m_editing)));
}

bool FormEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_editor && event->type() == QEvent::FocusOut)
        QMetaObject::invokeMethod(this, &FormEditor::stopEditing, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void FormEditor::submitForm(int form, int submitter, QPoint imagePoint)
{
    if (!m_view.OnFormSubmit)
        return;
    FormSubmission submission = m_view.m_root.forms().submission(form, submitter, imagePoint);
    if (form < 0 || form >= m_view.m_root.forms().formCount())
        return;
    if (submission.target.isEmpty())
        submission.target = m_view.m_baseTarget;
    // Delivered from the event loop, outside the handler of the click.
    QMetaObject::invokeMethod(this, [this, submission] {
        if (m_view.OnFormSubmit)
            m_view.OnFormSubmit(submission.action, submission.target, submission.encType, submission.method, submission.results);
    }, Qt::QueuedConnection);
}
