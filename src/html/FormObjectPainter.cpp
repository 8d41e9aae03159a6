/*
 * Sizes and draws form controls that Qt's text layout places as inline objects. Both entry points
 * read the control index stored in the character format under kFormControlProperty and look the
 * control up in the shared HtmlForms. intrinsicSize gives the layout the box to reserve, and
 * drawObject paints into the rectangle the layout chose. The two must therefore agree on
 * measurements, and both derive them from the format's font, the same helpers and the kPad inset.
 * An index outside the forms yields an empty size and draws nothing.
 */
#include "FormObjectPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextCharFormat>

namespace {

const QColor kFrame(118, 118, 118);
const QColor kFace(233, 233, 237);
const QColor kText(0, 0, 0);
const QColor kGreyText(128, 128, 128);
const QColor kChosen(0, 95, 184);
constexpr qreal kPad = 4;

qreal boxSide(const QFontMetricsF& fm)
{
    // The box side follows the font's ascent but stays between 11 and 20 pixels. For example, an
    // ascent of 14 gives round(11.9) = 12, while an ascent of 30 gives 26, which is clamped to 20.
    return std::clamp(std::round(fm.ascent() * 0.85), 11.0, 20.0);
}

qreal widestOption(const FormControl& c, const QFontMetricsF& fm)
{
    // It starts at four average characters, so an empty or very short option list still gets a
    // usable width.
    qreal widest = fm.averageCharWidth() * 4;
    for (const FormOption& o : c.options)
        widest = std::max(widest, fm.horizontalAdvance(o.text));
    return widest;
}

void drawField(QPainter* p, const QRectF& r, bool disabled)
{
    p->setPen(kFrame);
    p->setBrush(disabled ? kFace : QColor(Qt::white));
    // The half-pixel inset puts the one-pixel stroke on whole pixels inside r while antialiasing
    // is off.
    p->drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

void drawTextLine(QPainter* p, const QRectF& r, const QString& text, const QColor& colour, Qt::Alignment align = Qt::AlignLeft)
{
    p->save();
    // The clip keeps text that is too long from spilling past the control.
    p->setClipRect(r);
    p->setPen(colour);
    p->drawText(r, int(align | Qt::AlignVCenter) | Qt::TextSingleLine, text);
    p->restore();
}

}

QSizeF FormObjectPainter::controlSize(const FormControl& c, const QFont& font)
{
    const QFontMetricsF fm(font);
    const qreal line = std::ceil(fm.height());
    switch (c.kind) {
    case FormControlKind::Checkbox:
    case FormControlKind::Radio: {
        const qreal side = boxSide(fm);
        // Two pixels of room on each side and one above and below; drawObject places the box to
        // match.
        return {side + 4, side + 2};
    }
    case FormControlKind::Submit:
    case FormControlKind::Image:
    case FormControlKind::Reset:
    case FormControlKind::Button:
        // The label plus two kPad on each side. For example, a 40-pixel label gives 56 pixels.
        return {std::ceil(fm.horizontalAdvance(c.label)) + 4 * kPad, line + 2 * kPad};
    case FormControlKind::Select:
        if (c.isListBox())
            return {std::ceil(widestOption(c, fm)) + 2 * kPad + 2, line * std::max(1, c.size) + 4};
        // The extra line width is the arrow box that drawObject draws at the right edge.
        return {std::ceil(widestOption(c, fm)) + 2 * kPad + line + 4, line + 2 * kPad};
    case FormControlKind::TextArea:
        return {std::ceil(fm.averageCharWidth() * c.cols) + 2 * kPad, line * c.rows + 2 * kPad};
    case FormControlKind::Hidden:
        return {0, 0};
    default:
        // Text, Password and File fields are as wide as SIZE average characters, clamped to 1–200.
        // For example, a SIZE of 0 gives one character.
        return {std::ceil(fm.averageCharWidth() * std::clamp(c.size, 1, 200)) + 2 * kPad, line + 2 * kPad};
    }
}

QSizeF FormObjectPainter::intrinsicSize(QTextDocument*, int, const QTextFormat& format)
{
    const int index = format.intProperty(kFormControlProperty);
    if (index < 0 || index >= m_forms.count())
        return {};
    return controlSize(m_forms.control(index), format.toCharFormat().font());
}

void FormObjectPainter::drawObject(QPainter* p, const QRectF& rect, QTextDocument*, int, const QTextFormat& format)
{
    const int index = format.intProperty(kFormControlProperty);
    if (index < 0 || index >= m_forms.count())
        return;
    const FormControl& c = m_forms.control(index);
    const QFont font = format.toCharFormat().font();
    const QFontMetricsF fm(font);
    const qreal line = std::ceil(fm.height());
    const QColor text = c.disabled ? kGreyText : kText;
    p->save();
    p->setFont(font);
    p->setRenderHint(QPainter::Antialiasing, false);
    const QRectF inner = rect.adjusted(kPad, kPad, -kPad, -kPad);
    switch (c.kind) {
    case FormControlKind::Text:
    case FormControlKind::Password:
    case FormControlKind::File:
        // A File field always gets the grey face of a disabled field.
        drawField(p, rect, c.disabled || c.kind == FormControlKind::File);
        // A password shows one bullet per character, never the text itself.
        drawTextLine(p, inner, c.kind == FormControlKind::Password ? QString(c.value.size(), QChar(0x2022)) : c.value, text);
        break;
    case FormControlKind::TextArea: {
        drawField(p, rect, c.disabled);
        p->save();
        p->setClipRect(inner);
        p->setPen(text);
        const QStringList lines = c.value.split(QLatin1Char('\n'));
        // Only the first ROWS lines are drawn, with no wrapping or scrolling; wide lines are
        // clipped to the inner rectangle.
        for (int i = 0; i < lines.size() && i < c.rows; ++i)
            p->drawText(QRectF(inner.left(), inner.top() + i * line, inner.width(), line),
                        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, lines.at(i));
        p->restore();
        break;
    }
    case FormControlKind::Checkbox:
    case FormControlKind::Radio: {
        const qreal side = boxSide(fm);
        // The box sits two pixels in from the left and one up from the bottom, inside the room
        // controlSize reserved.
        const QRectF box(rect.left() + 2, rect.bottom() - side - 1, side, side);
        // Antialiasing is on only for the radio's circle, so the check box square stays crisp.
        p->setRenderHint(QPainter::Antialiasing, c.kind == FormControlKind::Radio);
        p->setPen(kFrame);
        p->setBrush(c.disabled ? kFace : QColor(Qt::white));
        if (c.kind == FormControlKind::Radio) {
            p->drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
            if (c.checked) {
                p->setPen(Qt::NoPen);
                p->setBrush(c.disabled ? kGreyText : kChosen);
                // The dot is inset by 28% of the side on every edge. For example, a side of 12
                // leaves a dot about 5.3 pixels across.
                p->drawEllipse(box.adjusted(side * 0.28, side * 0.28, -side * 0.28, -side * 0.28));
            }
        } else {
            p->drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
            if (c.checked) {
                p->setRenderHint(QPainter::Antialiasing, true);
                // The tick's stroke grows with the box but is never under 2 pixels. For example, a
                // side of 20 gives 3.33.
                p->setPen(QPen(c.disabled ? kGreyText : kChosen, std::max(2.0, side / 6)));
                QPainterPath tick;
                tick.moveTo(box.left() + side * 0.22, box.top() + side * 0.52);
                tick.lineTo(box.left() + side * 0.42, box.top() + side * 0.74);
                tick.lineTo(box.left() + side * 0.80, box.top() + side * 0.26);
                p->setBrush(Qt::NoBrush);
                p->drawPath(tick);
            }
        }
        break;
    }
    case FormControlKind::Submit:
    case FormControlKind::Image:
    case FormControlKind::Reset:
    case FormControlKind::Button:
        p->setPen(kFrame);
        p->setBrush(kFace);
        p->drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
        drawTextLine(p, rect, c.label, text, Qt::AlignHCenter);
        break;
    case FormControlKind::Select:
        drawField(p, rect, c.disabled);
        if (c.isListBox()) {
            // Rows are limited by both the option count and SIZE; options beyond that are not
            // drawn.
            for (int i = 0; i < c.options.size() && i < std::max(1, c.size); ++i) {
                const QRectF row(rect.left() + 1, rect.top() + 2 + i * line, rect.width() - 2, line);
                if (c.options.at(i).selected)
                    p->fillRect(row, c.disabled ? kGreyText : kChosen);
                drawTextLine(p, row.adjusted(kPad, 0, -kPad, 0), c.options.at(i).text,
                             c.options.at(i).selected ? QColor(Qt::white) : text);
            }
        } else {
            QString chosen;
            // The last selected option is shown; with none selected the field is blank.
            for (const FormOption& o : c.options)
                if (o.selected)
                    chosen = o.text;
            // The arrow box is line + 1 wide, fitting within the width controlSize added for it.
            const QRectF arrowBox(rect.right() - line - 2, rect.top() + 1, line + 1, rect.height() - 2);
            drawTextLine(p, QRectF(inner.left(), inner.top(), arrowBox.left() - inner.left() - 2, inner.height()), chosen, text);
            p->fillRect(arrowBox, kFace);
            p->setRenderHint(QPainter::Antialiasing, true);
            p->setPen(Qt::NoPen);
            p->setBrush(text);
            const QPointF centre = arrowBox.center();
            // The triangle scales with the line height. For example, a line of 15 gives a = 3 and
            // the points (-3, -1.5), (3, -1.5) and (0, 2.5) around the centre.
            const qreal a = line / 5;
            p->drawPolygon(QPolygonF({centre + QPointF(-a, -a / 2), centre + QPointF(a, -a / 2), centre + QPointF(0, a / 2 + 1)}));
        }
        break;
    case FormControlKind::Hidden:
        break;
    }
    p->restore();
}
