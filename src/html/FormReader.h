#pragma once
// Reads the forms of a page for the pre-parser: each FORM element's
// attributes, and each control (INPUT, SELECT with its OPTIONs, TEXTAREA,
// BUTTON) into HtmlForms. A control's markup is replaced by a picture
// reference "oruk-form:N" that the document root turns into an inline
// object drawn by FormObjectPainter; a hidden field is simply removed.

#include "HtmlForms.h"
#include "HtmlTag.h"

#include <QString>

inline const QLatin1String kFormPlaceholderScheme("oruk-form:");

class FormReader {
public:
    explicit FormReader(HtmlForms& forms)
        : m_forms(forms)
    {
    }

    void openForm(const HtmlTag& tag);
    void closeForm() { m_form = -1; }

    struct Read {
        QString replacement;  // stands in the page for the control, from its start tag to `end`
        qsizetype end = 0;
    };
    // Reads the control whose start tag, read from `s`, is `tag`.
    Read readControl(const QString& s, const HtmlTag& tag);

private:
    FormControl controlFromInput(const HtmlTag& tag) const;
    void readOptions(const QString& s, qsizetype from, qsizetype to, FormControl& control) const;

    HtmlForms& m_forms;
    int m_form = -1;
};
