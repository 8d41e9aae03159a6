/*
 * Renders one frame of a sample clip into a QImage of any size. Every drawing step works in a
 * fixed 320 by 240 plane, and a scale transform maps that plane onto the requested size, so 640 x
 * 480 draws at twice the scale. Frame copies a still scene of backdrop and body, cached per
 * thread, then asks a SignerMotion built from the word for both hands at the frame's time. It
 * draws the arms, a trail of earlier palm positions, the hands and a progress bar, in that order,
 * so each layer covers the one before.
 */
#include "artwork/ClipArt.h"

#include "artwork/ArtStyle.h"
#include "artwork/SignerMotion.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace ClipArt {

namespace {
// Everything is drawn in these coordinates and scaled to the frame size.
constexpr double Width = 320.0;
constexpr double Height = 240.0;
// Number of earlier frames whose palm positions the trail shows; frames before the first are
// skipped, so early frames have fewer dots.
constexpr int TrailLength = 7;
// Hand size in design units, from wrist to palm top; Palm also places the trail dots 0.55 of it up
// the hand.
constexpr double HandSize = 27.0;

const QColor Shirt(28, 40, 62);
const QColor ShirtEdge(12, 18, 30);
const QColor Sleeve(54, 76, 110);

void Backdrop(QPainter& painter)
{
    QLinearGradient wall(0, 0, 0, Height);
    wall.setColorAt(0.0, QColor(74, 120, 160));
    wall.setColorAt(1.0, QColor(36, 78, 116));
    painter.fillRect(QRectF(0, 0, Width, Height), wall);
    QRadialGradient light(160, 100, 150);
    light.setColorAt(0.0, QColor(200, 226, 246, 110));
    light.setColorAt(1.0, QColor(200, 226, 246, 0));
    painter.fillRect(QRectF(0, 0, Width, Height), light);
}

void Body(QPainter& painter)
{
    QPainterPath torso;
    torso.moveTo(84, Height);
    torso.cubicTo(86, 150, 96, 118, 124, 108);
    torso.lineTo(196, 108);
    torso.cubicTo(224, 118, 234, 150, 236, Height);
    torso.closeSubpath();
    painter.setPen(QPen(ShirtEdge, 1.5));
    painter.setBrush(Shirt);
    painter.drawPath(torso);

    painter.setPen(Qt::NoPen);
    painter.setBrush(ArtStyle::SkinShade.lighter(115));
    painter.drawRect(QRectF(151, 84, 18, 26));
    QPainterPath collar;
    collar.moveTo(146, 108);
    collar.lineTo(160, 124);
    collar.lineTo(174, 108);
    collar.closeSubpath();
    painter.drawPath(collar);

    // Head and hair.
    painter.setPen(QPen(ArtStyle::SkinShade, 1.2));
    painter.setBrush(ArtStyle::Skin);
    painter.drawEllipse(QPointF(160, 64), 22, 26);
    QPainterPath hair;
    hair.moveTo(137, 64);
    hair.cubicTo(134, 30, 186, 26, 183, 64);
    hair.cubicTo(178, 48, 160, 44, 146, 50);
    hair.cubicTo(141, 54, 139, 60, 137, 64);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(62, 42, 30));
    painter.drawPath(hair);
    // A calm face: eyes and a small smile.
    painter.setBrush(QColor(50, 36, 30));
    painter.drawEllipse(QPointF(152, 66), 2.0, 2.4);
    painter.drawEllipse(QPointF(168, 66), 2.0, 2.4);
    painter.setPen(QPen(QColor(150, 80, 70), 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree, counter-clockwise from three o'clock, so the span from
    // 200 to 340 degrees is the lower part of the ellipse: the smile.
    painter.drawArc(QRectF(153, 70, 14, 9), 200 * 16, 140 * 16);

    // Caption in the top-left corner; Progress writes its frame count at the top right of the same
    // band.
    painter.setFont(ArtStyle::Font(10, true));
    painter.setPen(QColor(255, 201, 0, 220));
    painter.drawText(QRectF(8, 6, 150, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Velorin Oruk"));
}

// What stays the same in every frame of a clip, drawn once per size and
// thread: the backdrop with the signer's body. No frame shows the word: in
// the Test the clip must not give the answer away.
struct StillScene {
    QSize size;
    QImage scene;
};

QImage Canvas(QSize size, QImage::Format format)
{
    QImage image(size, format);
    image.fill(Qt::transparent);
    return image;
}

const QImage& Scene(QSize size)
{
    // thread_local gives each thread its own cache, so painting threads never share the image. The
    // scene is redrawn only when the requested size differs from the cached one, and a null scene
    // marks the first call.
    thread_local StillScene still;
    if (still.scene.isNull() || still.size != size) {
        still.size = size;
        still.scene = Canvas(size, QImage::Format_RGB32);
        QPainter painter(&still.scene);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.scale(size.width() / Width, size.height() / Height);
        Backdrop(painter);
        Body(painter);
    }
    return still.scene;
}

// Draws a sleeve as a quadratic curve from the shoulder, through an elbow control point, to the
// wrist; outward is -1 for the left arm and +1 for the right, pushing the elbow 26 units sideways.
void Arm(QPainter& painter, QPointF shoulder, const HandState& hand, double outward)
{
    // The elbow hangs below and outside the line from shoulder to wrist.
    const QPointF middle = (shoulder + hand.wrist) / 2.0;
    // The elbow lies at least 22 below the midpoint and 8 below the wrist: shoulder (120,120) and
    // wrist (100,80) give middle (110,100) and, with outward -1, an elbow at (84, max(122, 88)) =
    // (84, 122).
    const QPointF elbow(middle.x() + outward * 26.0, std::max(middle.y() + 22.0, hand.wrist.y() + 8.0));
    QPainterPath arm;
    arm.moveTo(shoulder);
    arm.quadTo(elbow, hand.wrist);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ShirtEdge, 16.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(arm);
    // The 13-wide sleeve stroke over the 16-wide dark one leaves a 1.5 unit edge on each side.
    painter.setPen(QPen(Sleeve, 13.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(arm);
}

void Hand(QPainter& painter, const HandState& hand, bool mirrored)
{
    HandShape(hand.pose).paint(painter, hand.wrist, HandSize, hand.angle, mirrored,
                               {ArtStyle::Skin, ArtStyle::SkinShade, 1.3});
}

// Point 0.55 x HandSize along the hand's axis from the wrist, clockwise from straight up as in
// HandShape: angle 0 gives wrist + (0, -14.85), angle 90 gives wrist + (14.85, 0).
QPointF Palm(const HandState& hand)
{
    const double radians = hand.angle * M_PI / 180.0;
    return hand.wrist + QPointF(std::sin(radians), -std::cos(radians)) * (HandSize * 0.55);
}

// Maps frames 0 .. frameCount-1 evenly onto 0 .. 1, so of 5 frames, frame 2 is 0.5; a single
// frame, or none, gives time 0 instead of dividing by zero.
double TimeOf(int frame, int frameCount)
{
    return frameCount > 1 ? double(frame) / (frameCount - 1) : 0.0;
}

// The palms' positions of the last few frames, as gold dots that fade.
void Trail(QPainter& painter, const SignerMotion& motion, int frame, int frameCount)
{
    painter.setPen(Qt::NoPen);
    // Oldest dot first, so newer dots cover it. fade runs from 1/8 at back = 7 (alpha 0.094,
    // radius 1.875) to 7/8 at back = 1 (alpha 0.656, radius 4.125).
    for (int back = TrailLength; back >= 1; --back) {
        const int earlier = frame - back;
        if (earlier < 0)
            continue;
        const double time = TimeOf(earlier, frameCount);
        const double fade = 1.0 - double(back) / (TrailLength + 1);
        QColor dot = ArtStyle::Gold;
        dot.setAlphaF(0.75 * fade);
        painter.setBrush(dot);
        const double radius = 1.5 + 3.0 * fade;
        // Each earlier time is asked of the motion again instead of being kept, so the trail
        // depends only on the word and the frame.
        painter.drawEllipse(Palm(motion.rightHand(time)), radius, radius);
        painter.drawEllipse(Palm(motion.leftHand(time)), radius, radius);
    }
}

void Progress(QPainter& painter, int frame, int frameCount)
{
    // Counts the current frame as done: frame 0 of 4 fills a quarter of the bar and the last frame
    // fills all of it; with no frames the bar is full.
    const double done = frameCount > 0 ? std::clamp(double(frame + 1) / frameCount, 0.0, 1.0) : 1.0;
    painter.fillRect(QRectF(0, Height - 5, Width, 5), QColor(255, 255, 255, 40));
    painter.fillRect(QRectF(0, Height - 5, Width * done, 5), ArtStyle::Gold);
    painter.setFont(ArtStyle::Font(10, true));
    painter.setPen(QColor(255, 255, 255, 210));
    painter.drawText(QRectF(0, 6, Width - 8, 14), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("%1 / %2").arg(frame + 1).arg(frameCount));
}
}

QImage Frame(const QString& word, int frame, int frameCount, QSize size)
{
    // copy() gives a separate image, so drawing the moving parts never changes the cached scene.
    QImage image = Scene(size).copy();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QTransform scale = QTransform::fromScale(size.width() / Width, size.height() / Height);
    painter.setTransform(scale);

    // The motion is rebuilt from the word for every frame; across a clip only the frame's time
    // changes.
    const SignerMotion motion(word);
    const double time = TimeOf(frame, frameCount);
    const HandState right = motion.rightHand(time);
    const HandState left = motion.leftHand(time);
    Arm(painter, SignerMotion::LeftShoulder(), left, -1.0);
    Arm(painter, SignerMotion::RightShoulder(), right, 1.0);
    // The trail goes after the arms but before the hands, so its dots show over the sleeves and
    // under the hands; Progress comes last to stay on top.
    Trail(painter, motion, frame, frameCount);
    // Thumbs point inwards, as with palms turned towards the viewer.
    Hand(painter, left, false);
    Hand(painter, right, true);

    Progress(painter, frame, frameCount);
    return image;
}

}
