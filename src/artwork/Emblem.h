#pragma once
// The product's emblem, a pair of signing hands, and the quiet curves of
// motion drawn around it. Shared by the splash, the banner and the About box.

#include <QPointF>

class QPainter;

namespace Emblem {

// Two hands, the right one open and the left one signing, standing on a base
// line at `base` (the middle between the wrists), `size` pixels palm height.
void Hands(QPainter& painter, QPointF base, double size);

// The hands inside a gold-rimmed disc of the given radius.
void Badge(QPainter& painter, QPointF centre, double radius);

// Concentric arcs of faint white around `centre`, as if the hands moved.
void MotionArcs(QPainter& painter, QPointF centre, double innerRadius, int count, double gap, int alpha);

}
