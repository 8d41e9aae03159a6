#pragma once
// The movement of a word's sign in the sample clips: where each hand is, how
// it is turned and shaped at a moment of the clip. Every word gets its own
// path, derived from a stable hash of its text, so that clips differ; the
// hands start and end at rest in front of the chest.

#include "artwork/HandShape.h"

#include <QPointF>
#include <QString>

struct HandState {
    QPointF wrist;       // in clip coordinates (320 x 240)
    double angle = 0.0;  // degrees, 0 = fingers up
    HandPose pose;
};

class SignerMotion {
public:
    explicit SignerMotion(const QString& word);

    // `time` runs from 0 (first frame) to 1 (last frame).
    HandState rightHand(double time) const;
    HandState leftHand(double time) const;

    static QPointF RightShoulder() { return {196.0, 112.0}; }
    static QPointF LeftShoulder() { return {124.0, 112.0}; }

private:
    struct Path {
        QPointF centre;
        double amplitudeX = 0.0;
        double amplitudeY = 0.0;
        int cyclesX = 1;
        int cyclesY = 1;
        double phaseX = 0.0;
        double phaseY = 0.0;
        double turn = 0.0;
        HandPose poseA;
        HandPose poseB;
    };

    HandState handAt(const Path& path, QPointF rest, double time, bool mirrored) const;

    Path m_right;
    Path m_left;
    bool m_leftMoves = true;
};
