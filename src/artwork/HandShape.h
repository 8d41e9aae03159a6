#pragma once
// A stylised hand: a rounded palm, four fingers and a thumb, each finger
// extended or curled by its own amount. Drawn as outline then fill, so the
// pieces read as one shape. Used by the splash, the banner, the Tutor button
// and the signer of the sample clips.

#include <QColor>
#include <QPointF>

#include <array>

class QPainter;

struct HandPose {
    std::array<double, 4> fingers{1.0, 1.0, 1.0, 1.0};  // index .. little: 0 curled, 1 extended
    double thumb = 1.0;                                  // 0 tucked in, 1 spread out
    double spread = 0.35;                                // fan of the fingers, in radians
};

struct HandLook {
    QColor fill;
    QColor outline;
    double outlineWidth = 1.5;  // in pixels
};

class HandShape {
public:
    explicit HandShape(const HandPose& pose);

    // Draws the hand with its wrist at `wrist`, `size` pixels from wrist to
    // the top of the palm, turned by `angleDegrees` (0 = fingers up,
    // clockwise), thumb on the left when `mirrored`, else on the right.
    void paint(QPainter& painter, QPointF wrist, double size, double angleDegrees, bool mirrored,
               const HandLook& look) const;

    static HandPose Blend(const HandPose& from, const HandPose& to, double amount);

private:
    void paintPieces(QPainter& painter, const QColor& colour, double grow) const;

    HandPose m_pose;
};
