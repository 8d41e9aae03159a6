#pragma once
// Draws a page's form controls as inline objects of Qt's document: text
// fields, check boxes, radio buttons, buttons, drop-down and list selects
// and text areas, each sized from its attributes and the surrounding font.
// Drawn with plain QPainter strokes (no widget style), so that a page looks
// the same everywhere; the control's state comes from HtmlForms.

#include "HtmlForms.h"

#include <QObject>
#include <QTextObjectInterface>

constexpr int kFormObjectType = QTextFormat::UserObject + 1;
constexpr int kFormControlProperty = QTextFormat::UserProperty + 1;

class FormObjectPainter : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    explicit FormObjectPainter(const HtmlForms& forms)
        : m_forms(forms)
    {
    }

    static QSizeF controlSize(const FormControl& control, const QFont& font);

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

private:
    const HtmlForms& m_forms;
};
