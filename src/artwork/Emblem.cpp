/*
 * Paints the emblem pieces straight onto the caller's QPainter, with positions and sizes scaled
 * from the arguments. Badge draws a gradient disc, clips to it, places Hands inside and then rims
 * the disc in gold; MotionArcs draws on its own around a centre. Badge and MotionArcs wrap their
 * work in save and restore.
 */
#include "artwork/Emblem.h"

#include "artwork/ArtStyle.h"
#include "artwork/HandShape.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace Emblem {

void Hands(QPainter& painter, QPointF base, double size)
{
    // The outline is 5% of the size but never under one pixel: size 40 gives 2.0, size 10 gives
    // 1.0.
    const HandLook look{ArtStyle::Skin, ArtStyle::SkinShade, std::max(1.0, size * 0.05)};
    HandPose signing;
    // Index and middle fingers extended, ring and little fingers curled, thumb mostly tucked in.
    signing.fingers = {1.0, 1.0, 0.1, 0.05};
    signing.thumb = 0.2;
    signing.spread = 0.5;
    HandShape(signing).paint(painter, base + QPointF(-size * 0.55, size * 0.12), size * 0.9, -22.0, true, look);
    HandPose open;
    open.spread = 0.55;
    HandShape(open).paint(painter, base + QPointF(size * 0.5, 0.0), size, 16.0, false, look);
}

void Badge(QPainter& painter, QPointF centre, double radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QRadialGradient fill(centre.x(), centre.y() - radius * 0.4, radius * 1.3);
    fill.setColorAt(0.0, QColor(58, 122, 178));
    fill.setColorAt(1.0, ArtStyle::BackgroundDeep);
    painter.setBrush(fill);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(centre, radius, radius);
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    // Clipping cuts the hands where they reach past the disc; it is switched off before the rim,
    // so the whole rim stroke shows.
    painter.setClipPath(disc);
    Hands(painter, centre + QPointF(0, radius * 0.62), radius * 0.62);
    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ArtStyle::Gold, std::max(1.5, radius * 0.07)));
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

void MotionArcs(QPainter& painter, QPointF centre, double innerRadius, int count, double gap, int alpha)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        const double radius = innerRadius + i * gap;
        // Opacity falls outward in integer steps, so count 3 with alpha 255 gives 255, 170 and 85;
        // the angles, in sixteenths of a degree, make a 140-degree upper arc from 20 to 160
        // degrees.
        painter.setPen(QPen(QColor(255, 255, 255, alpha * (count - i) / count), 1.2));
        painter.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 20 * 16, 140 * 16);
    }
    painter.restore();
}

}
