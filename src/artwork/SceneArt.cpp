/*
 * Paints the program's large pictures into fixed-size images with QPainter, building each one anew
 * on every call. Each public function creates an opaque image and lays a gradient base. It then
 * adds glows, emblems, hand watermarks, translucent cards and text through the helpers in the
 * anonymous namespace, in painting order so that later layers cover earlier ones. The section and
 * review backgrounds share one base, SectionBase. Every helper that changes pen, brush, font or
 * opacity saves and restores the painter, so callers can chain them.
 */
#include "artwork/SceneArt.h"

#include "artwork/ArtStyle.h"
#include "artwork/Emblem.h"
#include "artwork/HandShape.h"

#include <QPainter>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QRadialGradient>

namespace SceneArt {

namespace {
void GoldRule(QPainter& painter, QPointF from, double length, double thickness)
{
    // The gradient runs along x only, from solid gold through a 160-alpha gold at 70 % to full
    // transparency, so the rule fades out at its right end; thickness only sets the rectangle's
    // height.
    QLinearGradient gradient(from, from + QPointF(length, 0));
    gradient.setColorAt(0.0, ArtStyle::Gold);
    gradient.setColorAt(0.7, QColor(255, 201, 0, 160));
    gradient.setColorAt(1.0, QColor(255, 201, 0, 0));
    painter.fillRect(QRectF(from, QSizeF(length, thickness)), gradient);
}

void Glow(QPainter& painter, const QRectF& area, QPointF centre, double radius, const QColor& colour)
{
    // Beyond the radius the gradient pads with its end stop, which is the same colour at alpha 0,
    // so filling the whole area tints only the disc around centre and leaves the rest untouched.
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0.0, colour);
    QColor clear = colour;
    clear.setAlpha(0);
    glow.setColorAt(1.0, clear);
    painter.fillRect(area, glow);
}

// A faint silhouette of a large open hand, for the corner of a background.
// Drawn opaque into a layer first, so that the overlapping pieces of the hand
// do not show through each other.
void Watermark(QPainter& painter, QPointF wrist, double size, double angle)
{
    // The layer spans the whole target device, so drawing it at (0, 0) maps its pixels one to one
    // onto the target while the painter has no transform.
    QImage layer(painter.device()->width(), painter.device()->height(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter layerPainter(&layer);
        HandPose pose;
        pose.spread = 0.5;
        // The hand is painted in plain white at full strength; its faintness comes only from the
        // opacity applied below.
        HandShape(pose).paint(layerPainter, wrist, size, angle, false, {Qt::white, Qt::white, 0.0});
    }
    painter.save();
    // The opacity applies to the finished layer as one image, so where pieces of the hand overlap
    // the result is no brighter than elsewhere.
    painter.setOpacity(0.045);
    painter.drawImage(0, 0, layer);
    painter.restore();
}

void Card(QPainter& painter, const QRectF& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Callers pass coordinates ending in .5 so that this 1-pixel pen falls on whole pixels; both
    // the fill and the edge are translucent, letting the base show through.
    painter.setPen(QPen(QColor(140, 190, 235, 48), 1.0));
    painter.setBrush(QColor(6, 26, 46, 52));
    painter.drawRoundedRect(rect, 8, 8);
    painter.restore();
}

void Sunken(QPainter& painter, const QRectF& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(0, 0, 0, 80), 1.0));
    painter.setBrush(QColor(4, 20, 36, 90));
    painter.drawRoundedRect(rect, 5, 5);
    painter.setPen(QPen(QColor(255, 201, 0, 60), 1.0));
    painter.setBrush(Qt::NoBrush);
    // A second, gold outline 1.5 px outside the dark one, with a corner radius one larger so the
    // two corners stay close to parallel.
    painter.drawRoundedRect(rect.adjusted(-1.5, -1.5, 1.5, 1.5), 6, 6);
    painter.restore();
}

void DrawTitle(QPainter& painter, QPointF baseline, int pixelSize)
{
    painter.save();
    const QFont font = ArtStyle::Font(pixelSize, true);
    painter.setFont(font);
    // The trailing space is counted in the measured width, so it supplies the gap before the gold
    // suffix that is drawn at baseline + width.
    const QString name = QStringLiteral("Velorin Oruk ");
    const double width = QFontMetricsF(font).horizontalAdvance(name);
    // The shadow is the whole title in one piece, offset 1.5 px down and right, and is drawn first
    // so that the white and gold text covers it.
    painter.setPen(QColor(0, 0, 0, 110));
    painter.drawText(baseline + QPointF(1.5, 1.5), name + QStringLiteral("Pro"));
    painter.setPen(Qt::white);
    painter.drawText(baseline, name);
    painter.setPen(ArtStyle::Gold);
    painter.drawText(baseline + QPointF(width, 0), QStringLiteral("Pro"));
    painter.restore();
}
}

QImage Splash()
{
    QImage image(433, 225, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QRectF all = image.rect();
    QLinearGradient base(0, 0, 433, 225);
    base.setColorAt(0.0, ArtStyle::BackgroundDeep);
    base.setColorAt(0.6, ArtStyle::Background);
    base.setColorAt(1.0, QColor(28, 82, 128));
    painter.fillRect(all, base);
    // The glow, motion arcs and hands fill the right half of the splash, leaving the left side
    // from x = 24 for the title block.
    Glow(painter, all, QPointF(334, 122), 130, QColor(78, 146, 206, 120));
    Emblem::MotionArcs(painter, QPointF(336, 158), 80, 4, 11, 60);
    Emblem::Hands(painter, QPointF(334, 198), 52);

    DrawTitle(painter, QPointF(24, 66), 29);
    GoldRule(painter, QPointF(24, 82), 210, 2);
    painter.setFont(ArtStyle::Font(16, true));
    painter.setPen(Qt::white);
    painter.drawText(QPointF(24, 110), QStringLiteral("Sign language tutor"));
    painter.setFont(ArtStyle::Font(12));
    painter.setPen(ArtStyle::Mist);
    painter.drawText(QPointF(24, 131), QStringLiteral("Watch, learn and test yourself,"));
    painter.drawText(QPointF(24, 148), QStringLiteral("one sign at a time."));

    painter.setFont(ArtStyle::Font(10));
    painter.setPen(QColor(150, 185, 215));
    painter.drawText(QPointF(24, 204), QStringLiteral("Tips  \u00b7  Tutor  \u00b7  Test  \u00b7  Scores"));

    // The half-pixel origin with a 432 x 224 rectangle puts the 1-pixel frame on the outermost
    // columns and rows of the 433 x 225 image.
    painter.setPen(QPen(QColor(255, 201, 0, 150), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, 432, 224));
    return image;
}

QImage Banner()
{
    QImage image(742, ArtStyle::BannerHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF all = image.rect();
    painter.fillRect(all, ArtStyle::BannerStripGradient(0));
    // The left part deepens towards the emblem; from x = 440 on only the
    // calm strip remains, behind the section buttons.
    QLinearGradient deep(0, 0, 440, 0);
    deep.setColorAt(0.0, QColor(8, 30, 52, 255));
    deep.setColorAt(0.55, QColor(8, 30, 52, 120));
    deep.setColorAt(1.0, QColor(8, 30, 52, 0));
    // This rectangle and the gold line at y = 83 use the height 85 literally; the line fills the
    // last two rows of an 85-pixel banner.
    painter.fillRect(QRectF(0, 0, 440, 85), deep);
    Glow(painter, QRectF(0, 0, 440, 85), QPointF(44, 42), 80, QColor(70, 140, 200, 90));
    Emblem::MotionArcs(painter, QPointF(44, 44), 38, 3, 8, 50);
    Emblem::Badge(painter, QPointF(44, 42), 29);

    DrawTitle(painter, QPointF(88, 43), 25);
    painter.setFont(ArtStyle::Font(12));
    painter.setPen(ArtStyle::Mist);
    painter.drawText(QPointF(89, 63), QStringLiteral("Sign language tutor"));

    QLinearGradient line(0, 0, 742, 0);
    line.setColorAt(0.0, QColor(255, 201, 0, 230));
    line.setColorAt(0.6, QColor(255, 201, 0, 120));
    line.setColorAt(1.0, QColor(255, 201, 0, 60));
    painter.fillRect(QRectF(0, 83, 742, 2), line);
    return image;
}

QImage About()
{
    QImage image(415, 339, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF all = image.rect();
    QLinearGradient base(0, 0, 0, 339);
    base.setColorAt(0.0, ArtStyle::Background);
    base.setColorAt(1.0, QColor(15, 50, 82));
    painter.fillRect(all, base);
    // The wrist lies below the bottom edge at y = 339, so only the upper part of the hand reaches
    // into the lower-right corner; the header painted next lies over it.
    Watermark(painter, QPointF(372, 360), 150, -14);

    QLinearGradient header(0, 0, 0, 62);
    header.setColorAt(0.0, ArtStyle::BackgroundDeep);
    header.setColorAt(1.0, QColor(14, 46, 76));
    painter.fillRect(QRectF(0, 0, 415, 62), header);
    Emblem::Badge(painter, QPointF(36, 31), 22);
    DrawTitle(painter, QPointF(70, 30), 20);
    painter.setFont(ArtStyle::Font(11));
    painter.setPen(ArtStyle::Mist);
    painter.drawText(QPointF(71, 48), QStringLiteral("Sign language tutor"));
    // The rule at y = 62 sits directly under the header band and runs the full width, fading
    // towards the right edge.
    GoldRule(painter, QPointF(0, 62), 415, 2);
    return image;
}

static void SectionBase(QPainter& painter, const QRectF& all)
{
    // The gradient's end is fixed at y = 413, the height of both images that use this base.
    QLinearGradient base(0, 0, 0, 413);
    base.setColorAt(0.0, QColor(25, 74, 116));
    base.setColorAt(1.0, QColor(17, 57, 92));
    painter.fillRect(all, base);
    // The glow's centre lies 40 px above the image, so only its lower part falls inside,
    // brightening the top-left of the section.
    Glow(painter, all, QPointF(120, -40), 420, QColor(60, 120, 175, 55));
}

QImage SectionBackground(Skin skin)
{
    QImage image(742, 413, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF all = image.rect();
    SectionBase(painter, all);

    // Each case adds its own decorations over the shared base; the Test cards match
    // ReviewBackground(true) except for the third card, which is 80 px tall here and 134 px there.
    switch (skin) {
    case Skin::Tips:
        Watermark(painter, QPointF(690, 470), 190, -18);
        break;
    case Skin::Tutor:
        Watermark(painter, QPointF(700, 470), 180, -16);
        Card(painter, QRectF(9.5, 9.5, 248, 398));
        break;
    case Skin::Test:
        Card(painter, QRectF(16.5, 9.5, 426, 398));
        Card(painter, QRectF(454.5, 24.5, 257, 232));
        Card(painter, QRectF(454.5, 264.5, 257, 80));
        Sunken(painter, QRectF(88.5, 82.5, 281, 216));
        break;
    case Skin::Scores:
        Card(painter, QRectF(19.5, 15.5, 703, 379));
        break;
    }
    return image;
}

QImage ReviewBackground(bool card)
{
    QImage image(742, 413, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    SectionBase(painter, image.rect());
    // True gives the Test-like cards with the sunken frame. False gives the watermark, two
    // side-by-side cards above a wide lower one, and a short gold rule at y = 48 about 16 px
    // inside each upper card.
    if (card) {
        Card(painter, QRectF(16.5, 9.5, 426, 398));
        Card(painter, QRectF(454.5, 24.5, 257, 232));
        Card(painter, QRectF(454.5, 264.5, 257, 134));
        Sunken(painter, QRectF(88.5, 82.5, 281, 216));
    } else {
        Watermark(painter, QPointF(700, 470), 180, -16);
        Card(painter, QRectF(16.5, 9.5, 349, 236));
        Card(painter, QRectF(376.5, 9.5, 349, 236));
        Card(painter, QRectF(16.5, 255.5, 709, 143));
        GoldRule(painter, QPointF(32, 48), 120, 1.5);
        GoldRule(painter, QPointF(392, 48), 120, 1.5);
    }
    return image;
}

}
