/*
 * Draws the tip pictures by name. Picture matches the name against three fixed titles and calls
 * the matching painter. Two of them start from Sheet, a 480 x 360 pale page with a title bar, and
 * add a chart or a diagram; the greeting is a 320 x 240 coloured scene. Each call paints a new
 * image.
 */
#include "artwork/TipArt.h"

#include "artwork/ArtStyle.h"
#include "artwork/Emblem.h"
#include "artwork/HandShape.h"
#include "platform/AppError.h"

#include <QPainter>
#include <QPainterPath>

namespace TipArt {

namespace {
// Tip pictures are shown stretched into the Tips panel, so they keep its
// proportions (about 4 : 3).
constexpr int Width = 480;
constexpr int Height = 360;

const QColor Paper(246, 249, 252);
const QColor Rule(200, 214, 228);

// The title bar covers rows 0 to 43 and a 2-pixel gold line follows at 44, so content should start
// below y = 46; the title is inset 16 px on both sides and centred vertically in the bar.
QImage Sheet(const QString& title)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Paper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(QRectF(0, 0, Width, 44), ArtStyle::Background);
    painter.fillRect(QRectF(0, 44, Width, 2), ArtStyle::Gold);
    painter.setFont(ArtStyle::Font(20, true));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(16, 0, Width - 32, 44), Qt::AlignVCenter | Qt::AlignLeft, title);
    return image;
}

const HandLook HandOnPaper{ArtStyle::Skin, ArtStyle::SkinShade, 1.6};

QImage HandShapes()
{
    QImage image = Sheet(QStringLiteral("Basic hand shapes"));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const struct {
        const char* name;
        HandPose pose;
    } shapes[] = {
        {"Open", {{1.0, 1.0, 1.0, 1.0}, 1.0, 0.55}},  {"Flat", {{1.0, 1.0, 1.0, 1.0}, 0.15, 0.04}},
        {"Point", {{1.0, 0.0, 0.0, 0.0}, 0.1, 0.2}},  {"Two fingers", {{1.0, 1.0, 0.0, 0.0}, 0.1, 0.5}},
        {"Fist", {{0.0, 0.0, 0.0, 0.0}, 0.2, 0.2}},   {"Thumb out", {{0.0, 0.0, 0.0, 0.0}, 1.0, 0.2}},
        {"Horns", {{1.0, 0.0, 0.0, 1.0}, 1.0, 0.6}},  {"Curved", {{0.3, 0.3, 0.3, 0.3}, 0.6, 0.2}},
    };
    const double cellWidth = Width / 4.0;
    // The grid has 4 columns and 2 rows under the bar: cells 120 px wide and (360 - 56) / 2 = 152
    // px tall, from y = 52, so the second row spans 204 to 356.
    const double cellHeight = (Height - 56.0) / 2.0;
    // The count 8 must match the table's entries; i % 4 gives the column and i / 4 the row, so i =
    // 5 lands in column 1 of row 1.
    for (int i = 0; i < 8; ++i) {
        const QRectF cell(cellWidth * (i % 4), 52.0 + cellHeight * (i / 4), cellWidth, cellHeight);
        painter.setPen(QPen(Rule, 1.0));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(cell.adjusted(6, 4, -6, -4), 8, 8);
        // The wrist sits 40 px above the cell's bottom, and the name goes in a 24-px band that
        // starts 34 px above the bottom, just beneath the hand.
        HandShape(shapes[i].pose).paint(painter, QPointF(cell.center().x(), cell.bottom() - 40), 46, 0, false,
                                        HandOnPaper);
        painter.setFont(ArtStyle::Font(13, true));
        painter.setPen(ArtStyle::Background);
        painter.drawText(QRectF(cell.left(), cell.bottom() - 34, cell.width(), 24), Qt::AlignCenter,
                         QString::fromLatin1(shapes[i].name));
    }
    return image;
}

QImage SigningSpace()
{
    QImage image = Sheet(QStringLiteral("The signing space"));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor shirt(28, 40, 62);
    // The space: from above the head to the waist, a little wider than the
    // shoulders.
    const QRectF space(140, 64, 200, 250);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 201, 0, 60));
    painter.drawRoundedRect(space, 40, 40);
    painter.setPen(QPen(ArtStyle::GoldDeep, 2.0, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(space, 40, 40);

    QPainterPath torso;
    // The torso rises from the bottom edge, with its shoulders running flat at y = 170, so no
    // lower outline shows.
    torso.moveTo(150, Height);
    torso.cubicTo(152, 220, 170, 180, 200, 170);
    torso.lineTo(280, 170);
    torso.cubicTo(310, 180, 328, 220, 330, Height);
    torso.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(shirt);
    painter.drawPath(torso);
    painter.setBrush(ArtStyle::Skin);
    painter.setPen(QPen(ArtStyle::SkinShade, 1.5));
    // The head is centred at x = 240, the middle of both the page and the space, and its top at y
    // = 86 stays inside the space, which starts at 64.
    painter.drawEllipse(QPointF(240, 122), 30, 36);
    HandPose open;
    open.spread = 0.5;
    // The two hands sit 36 px either side of x = 240 with opposite angles and opposite flags, so
    // the pair is symmetric about the head.
    HandShape(open).paint(painter, QPointF(204, 262), 34, 20, true, HandOnPaper);
    HandShape(open).paint(painter, QPointF(276, 262), 34, -20, false, HandOnPaper);

    painter.setFont(ArtStyle::Font(13));
    painter.setPen(ArtStyle::Background);
    painter.drawText(QRectF(350, 70, 120, 60), Qt::AlignLeft | Qt::TextWordWrap,
                     QStringLiteral("Top of the head"));
    painter.drawText(QRectF(350, 280, 120, 40), Qt::AlignLeft | Qt::TextWordWrap, QStringLiteral("Waist"));
    painter.drawText(QRectF(10, 150, 125, 80), Qt::AlignRight | Qt::TextWordWrap,
                     QStringLiteral("Keep your signs inside this space"));
    // The short lines run from x = 330 to 345, across the space's right edge at 340, linking the
    // two labels to the top and bottom of the space.
    painter.setPen(QPen(ArtStyle::GoldDeep, 1.5));
    painter.drawLine(QPointF(345, 80), QPointF(330, 80));
    painter.drawLine(QPointF(345, 292), QPointF(330, 292));
    return image;
}

QImage Greeting()
{
    // The same 320 x 240 size as the clip coordinates, unlike the 480 x 360 sheets.
    QImage image(320, 240, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient base(0, 0, 0, 240);
    base.setColorAt(0.0, QColor(40, 99, 148));
    base.setColorAt(1.0, ArtStyle::BackgroundDeep);
    painter.fillRect(image.rect(), base);
    Emblem::MotionArcs(painter, QPointF(160, 150), 70, 4, 12, 70);
    Emblem::Hands(painter, QPointF(160, 196), 60);
    painter.setFont(ArtStyle::Font(34, true));
    ArtStyle::DrawShadowedText(painter, QRectF(0, 12, 320, 50), Qt::AlignCenter, QStringLiteral("Hello!"),
                               ArtStyle::Gold);
    return image;
}
}

QStringList Names()
{
    // Each name here needs a branch in Picture; Picture compares without regard to case, so
    // "Greeting" also finds the greeting.
    return {QStringLiteral("Hand shapes"), QStringLiteral("Signing space"), QStringLiteral("greeting")};
}

QImage Picture(const QString& name)
{
    if (name.compare(QStringLiteral("Hand shapes"), Qt::CaseInsensitive) == 0)
        return HandShapes();
    if (name.compare(QStringLiteral("Signing space"), Qt::CaseInsensitive) == 0)
        return SigningSpace();
    if (name.compare(QStringLiteral("greeting"), Qt::CaseInsensitive) == 0)
        return Greeting();
    // Any name without a branch ends here; no empty or default image is returned.
    throw AppError(QStringLiteral("No drawing for the tip picture \"%1\"").arg(name));
}

}
