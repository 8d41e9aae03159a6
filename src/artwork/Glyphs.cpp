/*
 * Draws vector glyphs scaled into a caller's box, mostly through At and Part, which turn fractions
 * of the box into points and rectangles. Each public glyph saves the painter, turns on
 * antialiasing, draws and restores, so the caller's pen, brush and hints survive. Pen widths and
 * corner radii mostly follow the box width or height, so a glyph looks alike at 16 or 40 pixels;
 * CardStack uses fixed pixel pens and radii instead. The media glyphs share one triangle path and
 * one rounded fill.
 */
#include "artwork/Glyphs.h"

#include "artwork/ArtStyle.h"
#include "artwork/HandShape.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace Glyphs {

namespace {
QPointF At(const QRectF& box, double x, double y)
{
    return {box.left() + x * box.width(), box.top() + y * box.height()};
}

// The same mapping for a rectangle's corner and size: Part(box, 0.2, 0.04, 0.6, 0.6) of a
// 40-square box at the origin is (8, 1.6, 24, 24).
QRectF Part(const QRectF& box, double x, double y, double w, double h)
{
    return {box.left() + x * box.width(), box.top() + y * box.height(), w * box.width(), h * box.height()};
}

void Prepare(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
}
}

void Bulb(QPainter& painter, const QRectF& box, const QColor& ink, const QColor& detail)
{
    painter.save();
    Prepare(painter);
    const double u = box.width();
    // Glass: a circle that narrows into the neck.
    QPainterPath glass;
    const QRectF globe = Part(box, 0.2, 0.04, 0.6, 0.6);
    glass.moveTo(At(box, 0.64, 0.72));
    // arcTo first draws a line from the neck's right point to the arc start at -50 degrees, then
    // sweeps 280 degrees counter-clockwise to the lower left, where the line back to the neck
    // closes the glass.
    glass.arcTo(globe, -50, 280);
    glass.lineTo(At(box, 0.36, 0.72));
    glass.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPath(glass);
    // Screw base.
    painter.drawRoundedRect(Part(box, 0.36, 0.75, 0.28, 0.08), 0.02 * u, 0.02 * u);
    painter.drawRoundedRect(Part(box, 0.39, 0.86, 0.22, 0.08), 0.03 * u, 0.03 * u);
    // Filament.
    QPen pen(detail, 0.06 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // The filament is stroked in the detail colour over the filled glass, an M shape rising from
    // 0.62 to 0.36 of the height.
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QPainterPath filament;
    filament.moveTo(At(box, 0.42, 0.62));
    filament.lineTo(At(box, 0.42, 0.44));
    filament.lineTo(At(box, 0.5, 0.36));
    filament.lineTo(At(box, 0.58, 0.44));
    filament.lineTo(At(box, 0.58, 0.62));
    painter.drawPath(filament);
    painter.restore();
}

void SigningHand(QPainter& painter, const QRectF& box, const QColor& ink, const QColor& detail)
{
    painter.save();
    Prepare(painter);
    HandPose pose;
    pose.fingers = {1.0, 1.0, 0.15, 0.1};
    pose.thumb = 0.9;
    pose.spread = 0.45;
    // The wrist sits on the box's bottom edge and the palm takes half the box height, leaving the
    // rest for the fingers; HandLook gets ink as fill and detail as outline.
    const double size = box.height() * 0.5;
    HandShape(pose).paint(painter, At(box, 0.42, 1.0), size, 12.0, false, {ink, detail, 0.06 * size});
    // Two motion marks beside the fingers.
    painter.setPen(QPen(ink, box.width() * 0.06, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QRectF arc1 = Part(box, 0.55, 0.0, 0.45, 0.45);
    // This arc starts above the box top, so its mark can reach slightly outside the box.
    const QRectF arc2 = Part(box, 0.66, -0.08, 0.45, 0.55);
    painter.drawArc(arc1, 10 * 16, 60 * 16);
    painter.drawArc(arc2, 5 * 16, 55 * 16);
    painter.restore();
}

void Clipboard(QPainter& painter, const QRectF& box, const QColor& ink, const QColor& detail)
{
    painter.save();
    Prepare(painter);
    const double u = box.width();
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawRoundedRect(Part(box, 0.14, 0.08, 0.72, 0.9), 0.1 * u, 0.1 * u);
    painter.setBrush(detail);
    painter.drawRoundedRect(Part(box, 0.22, 0.18, 0.56, 0.72), 0.04 * u, 0.04 * u);
    painter.setBrush(ink);
    // The clip is drawn after the paper so it overlaps the paper's top edge.
    painter.drawRoundedRect(Part(box, 0.34, 0.0, 0.32, 0.16), 0.05 * u, 0.05 * u);
    // Three answer lines, the first one ticked.
    const QPen linePen(ink, 0.07 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(linePen);
    // Rows at 0.34, 0.53 and 0.72 of the height; the tick marks the first row and dots mark the
    // other two, at the same heights.
    for (int i = 0; i < 3; ++i) {
        const double y = 0.34 + 0.19 * i;
        painter.drawLine(At(box, 0.48, y), At(box, 0.7, y));
    }
    painter.drawLine(At(box, 0.28, 0.34), At(box, 0.33, 0.39));
    painter.drawLine(At(box, 0.33, 0.39), At(box, 0.42, 0.28));
    painter.setBrush(ink);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(At(box, 0.35, 0.53), 0.04 * u, 0.04 * u);
    painter.drawEllipse(At(box, 0.35, 0.72), 0.04 * u, 0.04 * u);
    painter.restore();
}

void CardStack(QPainter& painter, const QRectF& box, const QColor& ink, const QColor& detail)
{
    painter.save();
    Prepare(painter);
    const double w = box.width();
    const double h = box.height();
    // Both cards are 0.55 by 0.62 of the box. The back card is shifted up and right and darkened,
    // and is drawn first so the front card covers it.
    const QRectF back(box.left() + w * 0.30, box.top() + h * 0.05, w * 0.55, h * 0.62);
    const QRectF front(box.left() + w * 0.10, box.top() + h * 0.25, w * 0.55, h * 0.62);
    painter.setPen(QPen(detail, 1.0));
    painter.setBrush(ink.darker(130));
    painter.drawRoundedRect(back, 2, 2);
    painter.setBrush(ink);
    painter.drawRoundedRect(front, 2, 2);
    painter.setPen(QPen(detail, 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int line = 1; line <= 3; ++line) {
        // Lines at 1/4.5, 2/4.5 and 3/4.5 of the front card's height, inset 3 pixels from its
        // sides.
        const double y = front.top() + front.height() * line / 4.5;
        painter.drawLine(QPointF(front.left() + 3, y), QPointF(front.right() - 3, y));
    }
    // The arrow round the lower right corner.
    const QRectF arc(box.left() + w * 0.55, box.top() + h * 0.55, w * 0.40, h * 0.40);
    painter.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Sweeps 270 degrees counter-clockwise from twelve o'clock and ends at three o'clock; the
    // arrowhead sits at the arc's top point, pointing right.
    painter.drawArc(arc, 90 * 16, 270 * 16);
    const QPointF tip(arc.center().x(), arc.top());
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPolygon(QPolygonF({tip + QPointF(4, 0), tip + QPointF(-1, -4), tip + QPointF(-1, 4)}));
    painter.restore();
}

void Trophy(QPainter& painter, const QRectF& box, const QColor& ink, const QColor& detail)
{
    painter.save();
    Prepare(painter);
    const double u = box.width();
    // Handles first, so the cup covers their inner ends.
    painter.setPen(QPen(ink, 0.08 * u));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(Part(box, 0.06, 0.1, 0.3, 0.3));
    painter.drawEllipse(Part(box, 0.64, 0.1, 0.3, 0.3));
    QPainterPath cup;
    cup.moveTo(At(box, 0.2, 0.04));
    cup.lineTo(At(box, 0.8, 0.04));
    cup.cubicTo(At(box, 0.8, 0.42), At(box, 0.66, 0.58), At(box, 0.5, 0.6));
    cup.cubicTo(At(box, 0.34, 0.58), At(box, 0.2, 0.42), At(box, 0.2, 0.04));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPath(cup);
    painter.drawRect(Part(box, 0.44, 0.58, 0.12, 0.18));
    painter.drawRoundedRect(Part(box, 0.26, 0.76, 0.48, 0.1), 0.02 * u, 0.02 * u);
    painter.drawRoundedRect(Part(box, 0.2, 0.86, 0.6, 0.12), 0.03 * u, 0.03 * u);
    // A star on the cup.
    QPainterPath star;
    const QPointF centre = At(box, 0.5, 0.27);
    // Ten points, 36 degrees apart, alternate between outer radius 0.13u and inner radius 0.055u,
    // starting straight up at -90 degrees in y-down coordinates, which gives a five-pointed star.
    for (int i = 0; i < 10; ++i) {
        const double radius = (i % 2 == 0 ? 0.13 : 0.055) * u;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF p(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        if (i == 0)
            star.moveTo(p);
        else
            star.lineTo(p);
    }
    star.closeSubpath();
    painter.setBrush(detail);
    painter.drawPath(star);
    painter.restore();
}

void QuestionMark(QPainter& painter, const QRectF& box, const QColor& ink)
{
    painter.save();
    Prepare(painter);
    // Sizes follow the box height here, so a narrow box still gets a full-weight mark.
    const double u = box.height();
    QPainterPath hook;
    hook.moveTo(At(box, 0.3, 0.32));
    hook.cubicTo(At(box, 0.3, 0.08), At(box, 0.7, 0.06), At(box, 0.7, 0.3));
    hook.cubicTo(At(box, 0.7, 0.46), At(box, 0.5, 0.48), At(box, 0.5, 0.64));
    painter.setPen(QPen(ink, 0.15 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(hook);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(At(box, 0.5, 0.86), 0.095 * u, 0.095 * u);
    painter.restore();
}

void ExclamationMark(QPainter& painter, const QRectF& box, const QColor& ink)
{
    painter.save();
    Prepare(painter);
    const double u = box.height();
    painter.setPen(QPen(ink, 0.16 * u, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(At(box, 0.5, 0.12), At(box, 0.5, 0.58));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(At(box, 0.5, 0.85), 0.1 * u, 0.1 * u);
    painter.restore();
}

namespace {
// A right-pointing triangle: its flat side stands at fraction `left` of the width and its tip at
// fraction `right`, on the middle line.
QPainterPath Triangle(const QRectF& box, double left, double right)
{
    QPainterPath path;
    path.moveTo(At(box, left, 0.0));
    path.lineTo(At(box, right, 0.5));
    path.lineTo(At(box, left, 1.0));
    path.closeSubpath();
    return path;
}

void FillRounded(QPainter& painter, const QPainterPath& path, const QColor& ink, double round)
{
    // A thin pen of the same colour softens the corners.
    painter.setPen(QPen(ink, round, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(ink);
    painter.drawPath(path);
}
}

void PlayTriangle(QPainter& painter, const QRectF& box, const QColor& ink)
{
    painter.save();
    Prepare(painter);
    // The left side at 0.12 of the width gives a triangle across 88% of the box.
    FillRounded(painter, Triangle(box, 0.12, 1.0), ink, box.width() * 0.12);
    painter.restore();
}

void SlowPlay(QPainter& painter, const QRectF& box, const QColor& ink)
{
    painter.save();
    Prepare(painter);
    // A play triangle trailed by three dots that fade: one step at a time.
    FillRounded(painter, Triangle(box, 0.5, 1.0), ink, box.width() * 0.1);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 2; ++i) {
        QColor dot = ink;
        dot.setAlphaF(ink.alphaF() * (1.0 - 0.35 * i));
        painter.setBrush(dot);
        const double radius = box.width() * (0.1 - 0.02 * i);
        painter.drawEllipse(At(box, 0.3 - 0.24 * i, 0.5), radius, radius);
    }
    painter.restore();
}

void SkipNext(QPainter& painter, const QRectF& box, const QColor& ink)
{
    painter.save();
    Prepare(painter);
    // The triangle runs from 0.05 to 0.72 of the width, followed by a bar from 0.8 to 0.98.
    FillRounded(painter, Triangle(box, 0.05, 0.72), ink, box.width() * 0.1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawRoundedRect(Part(box, 0.8, 0.0, 0.18, 1.0), box.width() * 0.05, box.width() * 0.05);
    painter.restore();
}

void StopSquare(QPainter& painter, const QRectF& box, const QColor& ink)
{
    painter.save();
    Prepare(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    // Corner radius is 16% of the width, so the square keeps the same roundness at any size.
    painter.drawRoundedRect(box, box.width() * 0.16, box.width() * 0.16);
    painter.restore();
}

void Tick(QPainter& painter, const QRectF& box, const QColor& ink, double width)
{
    painter.save();
    Prepare(painter);
    // Stroked, not filled; the caller picks the stroke width, and round caps reach half of it past
    // the end points.
    painter.setPen(QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(At(box, 0.08, 0.55));
    path.lineTo(At(box, 0.38, 0.85));
    path.lineTo(At(box, 0.92, 0.15));
    painter.drawPath(path);
    painter.restore();
}

void Cross(QPainter& painter, const QRectF& box, const QColor& ink, double width)
{
    painter.save();
    Prepare(painter);
    painter.setPen(QPen(ink, width, Qt::SolidLine, Qt::RoundCap));
    // Drawn corner to corner; round caps extend each stroke half the pen width beyond the box.
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomLeft());
    painter.restore();
}

void Folder(QPainter& painter, const QRectF& box, bool open, const QColor& body, const QColor& edge)
{
    painter.save();
    Prepare(painter);
    painter.setPen(QPen(edge, 1.0));
    // The back, with its tab, is drawn first in the darker shade; the front then covers most of
    // it, leaving the tab showing and, when open, the strip above the front.
    QPainterPath back;
    back.moveTo(At(box, 0.0, 0.12));
    back.lineTo(At(box, 0.38, 0.12));
    back.lineTo(At(box, 0.48, 0.24));
    back.lineTo(At(box, 1.0, 0.24));
    back.lineTo(At(box, 1.0, 0.92));
    back.lineTo(At(box, 0.0, 0.92));
    back.closeSubpath();
    painter.setBrush(body.darker(125));
    painter.drawPath(back);
    QPainterPath front;
    // Open gives a parallelogram from 0.42 down to 0.92, leaning left; closed gives a rectangle
    // from 0.34 down.
    if (open) {
        front.moveTo(At(box, 0.16, 0.42));
        front.lineTo(At(box, 1.0, 0.42));
        front.lineTo(At(box, 0.84, 0.92));
        front.lineTo(At(box, 0.0, 0.92));
    } else {
        front.moveTo(At(box, 0.0, 0.34));
        front.lineTo(At(box, 1.0, 0.34));
        front.lineTo(At(box, 1.0, 0.92));
        front.lineTo(At(box, 0.0, 0.92));
    }
    front.closeSubpath();
    painter.setBrush(body);
    painter.drawPath(front);
    painter.restore();
}

}
