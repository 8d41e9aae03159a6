#pragma once
// The forms of one page and their controls, and what the controls hold:
// text, checked state, chosen options. Builds a form's data set the way
// browsers do (document order; text fields and text areas with their text,
// checked boxes and radio buttons only, a select's chosen options, the
// submit button that was pressed; nameless and disabled controls left out).
// No widgets: drawing is FormObjectPainter's job, editing the control's.

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

enum class FormControlKind { Text, Password, Hidden, File, Checkbox, Radio, Submit, Image, Reset, Button, Select, TextArea };

struct FormOption {
    QString text;
    QString value;
    bool selected = false;
    bool defaultSelected = false;
};

// One control of a page's form; what the OnObjectClick event hands over.
struct FormControl {
    FormControlKind kind = FormControlKind::Text;
    int form = -1;  // index of its form, -1 outside any form
    QString name;
    QString value;         // current text, or the value sent when checked or pressed
    QString defaultValue;  // text at load, for a reset
    QString label;         // a button's caption
    QString onClick;       // the ONCLICK attribute as written
    bool checked = false;
    bool defaultChecked = false;
    bool disabled = false;
    bool readOnly = false;
    bool multiple = false;
    int size = 0;  // text field width in characters, list rows of a select
    int rows = 2;  // text area
    int cols = 20;
    int maxLength = -1;
    QList<FormOption> options;

    bool isButton() const;
    bool isListBox() const { return kind == FormControlKind::Select && (multiple || size > 1); }
    bool editsText() const;
};

struct HtmlForm {
    QString action;
    QString target;
    QString encType;
    QString method;
};

struct FormSubmission {
    QString action;
    QString target;
    QString encType;
    QString method;
    QStringList results;  // "name=value" lines
};

class HtmlForms {
public:
    int addForm(const HtmlForm& form);
    int addControl(const FormControl& control);
    void clear();

    int count() const { return int(m_controls.size()); }
    const FormControl& control(int index) const { return m_controls.at(index); }
    const HtmlForm& form(int index) const { return m_forms.at(index); }
    int formCount() const { return int(m_forms.size()); }

    // Changes, each as a user makes them; false when nothing changed.
    bool toggle(int index);       // a check box
    bool check(int index);        // a radio button: the others of its group go off
    bool setText(int index, const QString& text);
    bool choose(int index, int option);  // a select; a list with MULTIPLE toggles the option
    void reset(int form);

    // The submission of `form` as pressed by `submitter` (-1: none, as when
    // Enter is pressed in a text field); `imagePoint` is where an image
    // button was pressed. Empty action when there is no such form.
    FormSubmission submission(int form, int submitter, QPoint imagePoint = QPoint()) const;

private:
    QList<HtmlForm> m_forms;
    QList<FormControl> m_controls;
};
