/*
 * Paints a hand made of a rounded palm and five thick round-capped strokes, all laid out in hand
 * units and mapped to pixels by the painter's transform. paint translates, rotates and then
 * scales, so hand units are multiplied by size before turning, and a negative x scale mirrors the
 * hand. It calls paintPieces twice: first in the outline colour with widened pens, then in the
 * fill colour, so the outline shows only as a rim. Blend interpolates between two poses.
 */
#include "artwork/HandShape.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
// Hand units: the palm is 1.0 high (wrist at y = 0, palm top at y = -1) and
// 0.9 wide; the fingers grow from its top edge.
constexpr double PalmHalfWidth = 0.45;
constexpr double PalmTop = -1.0;
constexpr std::array<double, 4> FingerX{0.32, 0.11, -0.11, -0.31};
constexpr std::array<double, 4> FingerLength{0.72, 0.82, 0.76, 0.58};
constexpr double FingerWidth = 0.2;
constexpr double CurledLength = 0.16;
constexpr double ThumbWidth = 0.24;

// Returns a vector of the given length at an angle measured clockwise from straight up, in y-down
// coordinates: 0 gives (0, -length).
QPointF Rotated(double length, double radians)
{
    return {length * std::sin(radians), -length * std::cos(radians)};
}
}

HandShape::HandShape(const HandPose& pose) : m_pose(pose) {}

void HandShape::paint(QPainter& painter, QPointF wrist, double size, double angleDegrees, bool mirrored,
                      const HandLook& look) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(wrist);
    painter.rotate(angleDegrees);
    painter.scale(mirrored ? -size : size, size);
    // Converts outline pixels to hand units: 1.5 px at size 30 is 0.05, and each piece's pen
    // widens by twice that.
    const double grow = look.outlineWidth / size;
    paintPieces(painter, look.outline, grow);
    paintPieces(painter, look.fill, 0.0);
    painter.restore();
}

void HandShape::paintPieces(QPainter& painter, const QColor& colour, double grow) const
{
    painter.setBrush(colour);
    if (grow > 0.0)
        painter.setPen(QPen(colour, 2.0 * grow, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        painter.setPen(Qt::NoPen);
    QPainterPath palm;
    palm.addRoundedRect(QRectF(-PalmHalfWidth, PalmTop, 2 * PalmHalfWidth, -PalmTop + 0.05), 0.24, 0.24);
    painter.drawPath(palm);

    // Fingers fan out from the palm's top edge; a curled finger is a short
    // knuckle that stays on the palm.
    for (int i = 0; i < 4; ++i) {
        // The fingers fan from +spread/2 for the index to -spread/2 for the little finger: with
        // spread 0.35, the index turns 0.175 rad clockwise and the little finger 0.175 rad
        // counter-clockwise.
        const double angle = m_pose.spread * (1.5 - i) / 3.0;
        const double extension = std::clamp(m_pose.fingers[static_cast<size_t>(i)], 0.0, 1.0);
        // Extension 0 leaves a 0.16 knuckle and 1 gives the full length; a middle finger at 0.5 is
        // 0.16 + 0.66 x 0.5 = 0.49.
        const double length = CurledLength + (FingerLength[static_cast<size_t>(i)] - CurledLength) * extension;
        const QPointF base(FingerX[static_cast<size_t>(i)], PalmTop + 0.12);
        const QPointF tip = base + Rotated(length, angle);
        painter.setPen(QPen(colour, FingerWidth + 2.0 * grow, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(base, tip);
    }

    const double thumb = std::clamp(m_pose.thumb, 0.0, 1.0);
    const QPointF thumbBase(PalmHalfWidth - 0.12, -0.3);
    // As thumb goes from 0 to 1, its angle grows from 0.35 to 1.1 rad and its length from 0.3 to
    // 0.58.
    const double thumbAngle = 0.35 + 0.75 * thumb;
    const QPointF thumbTip = thumbBase + Rotated(0.3 + 0.28 * thumb, thumbAngle);
    painter.setPen(QPen(colour, ThumbWidth + 2.0 * grow, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(thumbBase, thumbTip);
}

HandPose HandShape::Blend(const HandPose& from, const HandPose& to, double amount)
{
    HandPose pose;
    // Linear interpolation: amount 0 gives `from` and 1 gives `to`. Finger and thumb values are
    // clamped only when painted; spread is never clamped.
    for (size_t i = 0; i < 4; ++i)
        pose.fingers[i] = from.fingers[i] + (to.fingers[i] - from.fingers[i]) * amount;
    pose.thumb = from.thumb + (to.thumb - from.thumb) * amount;
    pose.spread = from.spread + (to.spread - from.spread) * amount;
    return pose;
}
