/*
 * Stores one page's forms and controls in two lists whose positions are the indexes the rest of
 * the engine uses; each control refers to its form by index. addControl settles a control's
 * initial state and records it as the default. The change methods alter only the current state and
 * report whether anything changed; reset copies the defaults back. submission walks the controls
 * in document order to build the "name=value" lines of one form.
 */
#include "HtmlForms.h"

bool FormControl::isButton() const
{
    return kind == FormControlKind::Submit || kind == FormControlKind::Image || kind == FormControlKind::Reset
        || kind == FormControlKind::Button;
}

bool FormControl::editsText() const
{
    return kind == FormControlKind::Text || kind == FormControlKind::Password || kind == FormControlKind::TextArea;
}

int HtmlForms::addForm(const HtmlForm& form)
{
    m_forms.append(form);
    return int(m_forms.size()) - 1;
}

int HtmlForms::addControl(const FormControl& control)
{
    m_controls.append(control);
    // The adjustments below work on the stored copy, not on the argument.
    FormControl& added = m_controls.last();
    for (FormOption& option : added.options)
        option.defaultSelected = option.selected;
    // A single-choice select keeps one selected option. If options 1 and 3 are both marked, only 3
    // stays selected. A list box with none marked keeps none.
    if (added.kind == FormControlKind::Select && !added.multiple) {
        // A single choice always has one: the last marked, else the first.
        int chosen = -1;
        for (int i = 0; i < added.options.size(); ++i)
            if (added.options[i].selected)
                chosen = i;
        if (chosen < 0 && !added.isListBox() && !added.options.isEmpty())
            chosen = 0;
        for (int i = 0; i < added.options.size(); ++i)
            added.options[i].selected = added.options[i].defaultSelected = i == chosen;
    }
    // A checked radio button turns off the buttons of its group that came before it. Every
    // control's default is then taken again, so an earlier button's default also becomes
    // unchecked. A disabled radio button leaves the others as they are, because check() refuses
    // it.
    if (added.kind == FormControlKind::Radio && added.checked) {
        check(int(m_controls.size()) - 1);
        for (FormControl& other : m_controls)
            other.defaultChecked = other.checked;
    }
    // For every control, the state at load becomes its default.
    m_controls.last().defaultChecked = m_controls.last().checked;
    return int(m_controls.size()) - 1;
}

void HtmlForms::clear()
{
    m_forms.clear();
    m_controls.clear();
}

bool HtmlForms::toggle(int index)
{
    FormControl& c = m_controls[index];
    if (c.kind != FormControlKind::Checkbox || c.disabled)
        return false;
    c.checked = !c.checked;
    return true;
}

bool HtmlForms::check(int index)
{
    FormControl& c = m_controls[index];
    if (c.kind != FormControlKind::Radio || c.disabled)
        return false;
    const bool changed = !c.checked;
    // A group is made of radio buttons with the same form and the same name; the loop includes `c`
    // itself. A nameless button clears no other button.
    for (FormControl& other : m_controls)
        if (other.kind == FormControlKind::Radio && other.form == c.form && other.name == c.name && !c.name.isEmpty())
            other.checked = false;
    c.checked = true;
    return changed;
}

bool HtmlForms::setText(int index, const QString& text)
{
    FormControl& c = m_controls[index];
    // Identical text counts as no change. With maxLength 4, "abcdef" is stored as "abcd".
    if (!c.editsText() || c.disabled || c.readOnly || c.value == text)
        return false;
    c.value = c.maxLength >= 0 ? text.left(c.maxLength) : text;
    return true;
}

bool HtmlForms::choose(int index, int option)
{
    FormControl& c = m_controls[index];
    if (c.kind != FormControlKind::Select || c.disabled || option < 0 || option >= c.options.size())
        return false;
    // With MULTIPLE, each choice flips just that option, and the result always counts as a change.
    if (c.multiple) {
        c.options[option].selected = !c.options[option].selected;
        return true;
    }
    // Choosing the option that is already selected in a single-choice list changes nothing.
    if (c.options[option].selected)
        return false;
    for (int i = 0; i < c.options.size(); ++i)
        c.options[i].selected = i == option;
    return true;
}

void HtmlForms::reset(int form)
{
    // Only the controls of `form` are reset; a form of -1 resets the controls that lie outside any
    // form.
    for (FormControl& c : m_controls) {
        if (c.form != form)
            continue;
        c.value = c.defaultValue;
        c.checked = c.defaultChecked;
        for (FormOption& o : c.options)
            o.selected = o.defaultSelected;
    }
}

FormSubmission HtmlForms::submission(int form, int submitter, QPoint imagePoint) const
{
    FormSubmission s;
    // A form index that is out of range gives an empty submission.
    if (form < 0 || form >= m_forms.size())
        return s;
    const HtmlForm& f = m_forms.at(form);
    s.action = f.action;
    s.target = f.target;
    // A form without an enctype or a method is sent URL-encoded with "get".
    s.encType = f.encType.isEmpty() ? QStringLiteral("application/x-www-form-urlencoded") : f.encType;
    s.method = f.method.isEmpty() ? QStringLiteral("get") : f.method;
    for (int i = 0; i < m_controls.size(); ++i) {
        const FormControl& c = m_controls.at(i);
        if (c.form != form || c.name.isEmpty() || c.disabled)
            continue;
        const QString prefix = c.name + QLatin1Char('=');
        switch (c.kind) {
        case FormControlKind::Text:
        case FormControlKind::Password:
        case FormControlKind::Hidden:
            s.results << prefix + c.value;
            break;
        case FormControlKind::File:
            s.results << prefix;  // no file can be chosen here
            break;
        case FormControlKind::TextArea: {
            // Line breaks are sent as CR LF, as browsers send them.
            QString text = c.value;
            // Every kind of line break is first turned into "\n" and then into "\r\n".
            // "a\r\nb\rc\nd" becomes "a\r\nb\r\nc\r\nd".
            text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
            s.results << prefix + text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
            break;
        }
        case FormControlKind::Checkbox:
        case FormControlKind::Radio:
            if (c.checked)
                s.results << prefix + (c.value.isNull() ? QStringLiteral("on") : c.value);
            break;
        case FormControlKind::Select:
            for (const FormOption& o : c.options)
                if (o.selected)
                    s.results << prefix + o.value;
            break;
        case FormControlKind::Submit:
            // Only the pressed button is sent. A submitter of -1 sends no button at all.
            if (i == submitter)
                s.results << prefix + c.value;
            break;
        case FormControlKind::Image:
            // An image button sends two lines, such as "go.x=12" and "go.y=5", and never its
            // value.
            if (i == submitter)
                s.results << c.name + QStringLiteral(".x=") + QString::number(imagePoint.x())
                          << c.name + QStringLiteral(".y=") + QString::number(imagePoint.y());
            break;
        case FormControlKind::Reset:
        case FormControlKind::Button:
            break;
        }
    }
    return s;
}
