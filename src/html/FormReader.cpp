/*
 * Reads a page's forms into an HtmlForms store and builds the markup that replaces each control in
 * the page. openForm adds a FORM's attributes and keeps the new form's index in m_form, and
 * readControl stamps that index on every control it reads until closeForm sets it back to -1. An
 * INPUT is read from its attributes alone; a SELECT, TEXTAREA or BUTTON also consumes its contents
 * up to its end tag. readControl returns where the scan goes on and, unless the control is hidden,
 * an img reference made of kFormPlaceholderScheme and the control's index in HtmlForms.
 */
#include "FormReader.h"

#include "HtmlEntities.h"

namespace {

// Compares the trimmed, lower-cased type, so " Password " matches. A missing type or one not
// listed here, such as "email", falls back to Text.
FormControlKind inputKind(const QString& type)
{
    const QString t = type.trimmed().toLower();
    if (t == QLatin1String("password"))
        return FormControlKind::Password;
    if (t == QLatin1String("hidden"))
        return FormControlKind::Hidden;
    if (t == QLatin1String("file"))
        return FormControlKind::File;
    if (t == QLatin1String("checkbox"))
        return FormControlKind::Checkbox;
    if (t == QLatin1String("radio"))
        return FormControlKind::Radio;
    if (t == QLatin1String("submit"))
        return FormControlKind::Submit;
    if (t == QLatin1String("image"))
        return FormControlKind::Image;
    if (t == QLatin1String("reset"))
        return FormControlKind::Reset;
    if (t == QLatin1String("button"))
        return FormControlKind::Button;
    return FormControlKind::Text;
}

// A missing or non-numeric attribute, such as size="wide", gives `fallback`; " -3 " gives -3.
int intAttribute(const HtmlTag& tag, const char* key, int fallback)
{
    bool ok = false;
    const int value = tag.value(key).trimmed().toInt(&ok);
    return ok ? value : fallback;
}

// The text of markup: tags dropped, references decoded, spaces collapsed.
// Where the reading goes on after the end tag at s[close]; the end of the
// page when there is none.
qsizetype pastEndTag(const QString& s, qsizetype close)
{
    // When `close` is not inside `s`, the scan stops there. Otherwise the end tag at `close` is
    // read, so its closing '>' is consumed as well.
    return close < s.size() ? readHtmlTag(s, close, false).end : close;
}

// Each tag becomes one space so that words on either side stay apart: "Yes<b>!</b>" gives "Yes !
// ", then "Yes !". A '<' with no '>' after it ends the text. References are decoded only after the
// tags are dropped, so "&lt;b&gt;" survives as the literal text "<b>".
QString textOf(const QString& markup)
{
    QString text;
    for (qsizetype i = 0; i < markup.size(); ++i) {
        if (markup.at(i) == QLatin1Char('<')) {
            const qsizetype gt = markup.indexOf(QLatin1Char('>'), i);
            if (gt < 0)
                break;
            i = gt;
            text += QLatin1Char(' ');
            continue;
        }
        text += markup.at(i);
    }
    return decodeHtmlEntities(text).simplified();
}

}

void FormReader::openForm(const HtmlTag& tag)
{
    // Every control read from here on belongs to this form. A second FORM start tag takes over
    // without any closing step.
    m_form = m_forms.addForm({tag.value("action"), tag.value("target"), tag.value("enctype"), tag.value("method")});
}

FormControl FormReader::controlFromInput(const HtmlTag& tag) const
{
    FormControl c;
    c.kind = inputKind(tag.value("type"));
    c.name = tag.value("name");
    // The value stays null when the attribute is absent. HtmlForms::submission then sends "on" for
    // a checked box or radio button that has no value.
    c.value = tag.has("value") ? tag.value("value") : QString();
    c.checked = tag.has("checked");
    // The size defaults to 20 characters. A maxLength of -1 means no limit, because setText
    // truncates only when maxLength is 0 or more.
    c.size = intAttribute(tag, "size", 20);
    c.maxLength = intAttribute(tag, "maxlength", -1);
    switch (c.kind) {
    // A submit or reset button without a value gets a fixed caption. An image button takes its alt
    // text instead.
    case FormControlKind::Submit: c.label = tag.has("value") ? c.value : QStringLiteral("Submit"); break;
    case FormControlKind::Reset: c.label = tag.has("value") ? c.value : QStringLiteral("Reset"); break;
    case FormControlKind::Image: c.label = tag.has("alt") ? tag.value("alt") : QStringLiteral("Submit"); break;
    case FormControlKind::Button: c.label = c.value; break;
    case FormControlKind::Text:
    case FormControlKind::Password:
    case FormControlKind::Hidden:
    case FormControlKind::File:
        // Text-like fields get an empty value rather than a null one.
        if (c.value.isNull())
            c.value = QLatin1String("");
        // Line breaks cannot be typed into a one-line field.
        c.value.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        break;
    default: break;
    }
    return c;
}

void FormReader::readOptions(const QString& s, qsizetype from, qsizetype to, FormControl& control) const
{
    // The search for "<option" is case-insensitive, so it also stops at "<optgroup" and
    // "<options". Those read as other tag names and are passed over by searching again one
    // character on.
    qsizetype i = s.indexOf(QLatin1String("<option"), from, Qt::CaseInsensitive);
    while (i >= 0 && i < to) {
        const HtmlTag tag = readHtmlTag(s, i, true);
        if (tag.name != QLatin1String("option")) {
            i = s.indexOf(QLatin1String("<option"), i + 1, Qt::CaseInsensitive);
            continue;
        }
        // The option's text runs to the next tag that ends it.
        qsizetype end = to;
        // The nearest of these markers ends the text. In "<option>A<option>B</select>" the first
        // option's text is "A", and the second option's text ends at "</select".
        for (const char* stop : {"<option", "</option", "</select", "<optgroup", "</optgroup"}) {
            const qsizetype at = s.indexOf(QLatin1String(stop), tag.end, Qt::CaseInsensitive);
            if (at >= 0 && at < end)
                end = at;
        }
        FormOption option;
        option.text = textOf(s.mid(tag.end, end - tag.end));
        // With no value attribute, the option's decoded and collapsed text is what gets submitted.
        option.value = tag.has("value") ? tag.value("value") : option.text;
        option.selected = tag.has("selected");
        control.options << option;
        // The next search starts where this option's text ended, so an option is never read twice.
        i = s.indexOf(QLatin1String("<option"), end, Qt::CaseInsensitive);
    }
}

FormReader::Read FormReader::readControl(const QString& s, const HtmlTag& tag)
{
    Read read;
    read.end = tag.end;
    FormControl c;
    if (tag.name == QLatin1String("input")) {
        c = controlFromInput(tag);
    } else if (tag.name == QLatin1String("select")) {
        c.kind = FormControlKind::Select;
        c.name = tag.value("name");
        c.multiple = tag.has("multiple");
        // Without a size, a MULTIPLE list shows 4 rows and a single choice shows 1. With size 1
        // and no MULTIPLE, isListBox() is false, so the control is a drop-down.
        c.size = intAttribute(tag, "size", c.multiple ? 4 : 1);
        const qsizetype close = findEndTag(s, tag.end, QLatin1String("</select"));
        readOptions(s, tag.end, close, c);
        // The end lies past "</select>", so the whole element, options included, is replaced by
        // one placeholder.
        read.end = pastEndTag(s, close);
    } else if (tag.name == QLatin1String("textarea")) {
        c.kind = FormControlKind::TextArea;
        c.name = tag.value("name");
        // Rows and columns are at least 1, so rows="0" or rows="-5" gives 1.
        c.rows = std::max(1, intAttribute(tag, "rows", 2));
        c.cols = std::max(1, intAttribute(tag, "cols", 20));
        const qsizetype close = findEndTag(s, tag.end, QLatin1String("</textarea"));
        // The text area's content keeps its tags as written; only references are decoded.
        QString text = decodeHtmlEntities(s.mid(tag.end, close - tag.end));
        // One leading line break after the start tag is dropped. "<textarea>\n\nx" therefore gives
        // "\nx".
        if (text.startsWith(QLatin1String("\r\n")))
            text.remove(0, 2);
        else if (text.startsWith(QLatin1Char('\n')))
            text.remove(0, 1);
        c.value = text;
        c.maxLength = intAttribute(tag, "maxlength", -1);
        read.end = pastEndTag(s, close);
    } else {  // button
        // A missing or unknown type makes the BUTTON a submit button.
        const QString type = tag.value("type").trimmed().toLower();
        c.kind = type == QLatin1String("reset") ? FormControlKind::Reset
            : type == QLatin1String("button") ? FormControlKind::Button : FormControlKind::Submit;
        c.name = tag.value("name");
        c.value = tag.value("value");
        const qsizetype close = findEndTag(s, tag.end, QLatin1String("</button"));
        c.label = textOf(s.mid(tag.end, close - tag.end));
        read.end = pastEndTag(s, close);
    }
    c.form = m_form;
    c.onClick = tag.value("onclick");
    c.disabled = tag.has("disabled");
    c.readOnly = tag.has("readonly");
    // The default is taken after every adjustment above, so reset() restores the cleaned text
    // rather than the raw attribute.
    c.defaultValue = c.value;
    // The control's index in HtmlForms is what the placeholder carries. A hidden field keeps the
    // empty replacement, so its markup disappears from the page.
    const int index = m_forms.addControl(c);
    if (c.kind != FormControlKind::Hidden)
        read.replacement = QStringLiteral("<img src=\"") + kFormPlaceholderScheme + QString::number(index) + QStringLiteral("\">");
    return read;
}
