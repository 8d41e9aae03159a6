/*
 * Paints the program's buttons into opaque RGB32 images of fixed sizes: section buttons for the
 * banner, round media buttons and the plain message-box button. Section buttons first paint the
 * banner's strip gradient shifted by their place on the banner, so their edges blend into it. The
 * pressed look darkens or gilds the face and moves icon and caption down slightly. All drawing is
 * antialiased with fixed coordinates, so equal arguments give equal pixels.
 */
#include "artwork/ButtonArt.h"

#include "artwork/ArtStyle.h"
#include "artwork/Glyphs.h"

#include <QPainter>
#include <QRadialGradient>

namespace ButtonArt {

namespace {
constexpr int SectionWidth = 55;
constexpr int SectionHeight = 58;
// Passing -SectionTop as the banner top lines the button's row 0 up with banner row 11.
constexpr int SectionTop = 11;  // where the buttons sit on the banner
constexpr int MediaSize = 38;

// Every enum value has a caption; an out-of-range value falls through to an empty string.
QString Caption(Section section)
{
    switch (section) {
    case Section::Tips: return QStringLiteral("Tips");
    case Section::Tutor: return QStringLiteral("Tutor");
    case Section::Test: return QStringLiteral("Test");
    case Section::Scores: return QStringLiteral("Scores");
    case Section::Help: return QStringLiteral("Help");
    case Section::Review: return QStringLiteral("Review");
    }
    return {};
}

void SectionIcon(QPainter& painter, Section section, const QRectF& box, const QColor& ink, const QColor& detail)
{
    switch (section) {
    case Section::Tips: Glyphs::Bulb(painter, box, ink, detail); break;
    case Section::Tutor: Glyphs::SigningHand(painter, box, ink, detail); break;
    case Section::Test: Glyphs::Clipboard(painter, box, ink, detail); break;
    case Section::Scores: Glyphs::Trophy(painter, box, ink, detail); break;
    // Help has no single glyph: a filled disc in ink, then a question mark inset 6 by 5 px in the
    // detail colour.
    case Section::Help: {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawEllipse(box.adjusted(1, 1, -1, -1));
        painter.restore();
        Glyphs::QuestionMark(painter, box.adjusted(6, 5, -6, -5), detail);
        break;
    }
    case Section::Review: Glyphs::CardStack(painter, box, ink, detail); break;
    }
}
}

QImage SectionButton(Section section, Look look)
{
    QImage image(SectionWidth, SectionHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The gradient runs from y = -11 to y = 74 in image coordinates, so image rows 0 to 57 get the
    // colours of banner rows 11 to 68.
    painter.fillRect(image.rect(), ArtStyle::BannerStripGradient(-SectionTop));

    const bool pressed = look == Look::Pressed;
    // Half-pixel edges put the 1 px outline on pixel centres; the tile is 50 × 53.
    const QRectF tile(2.5, 2.5, SectionWidth - 5.0, SectionHeight - 5.0);
    QLinearGradient fill(0, tile.top(), 0, tile.bottom());
    if (pressed) {
        // Sunk in: darker at the top, lit from below, with a gold rim.
        fill.setColorAt(0.0, QColor(8, 30, 52));
        fill.setColorAt(1.0, QColor(22, 64, 100));
    } else {
        fill.setColorAt(0.0, QColor(58, 122, 176));
        fill.setColorAt(0.5, QColor(35, 92, 141));
        fill.setColorAt(1.0, QColor(24, 70, 112));
    }
    painter.setPen(QPen(pressed ? ArtStyle::Gold : QColor(96, 150, 198), pressed ? 1.6 : 1.0));
    painter.setBrush(fill);
    painter.drawRoundedRect(tile, 7, 7);
    if (!pressed) {
        // A faint gloss over the upper half.
        painter.setPen(Qt::NoPen);
        QLinearGradient gloss(0, tile.top(), 0, tile.center().y());
        gloss.setColorAt(0.0, QColor(255, 255, 255, 46));
        gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
        painter.setBrush(gloss);
        // Reducing the bottom by half the tile's height limits the gloss to the upper half.
        painter.drawRoundedRect(tile.adjusted(1.5, 1.5, -1.5, -tile.height() / 2), 6, 6);
    } else {
        painter.setPen(QPen(QColor(0, 0, 0, 90), 2.0));
        painter.setBrush(Qt::NoBrush);
        // A dark line just under the top edge reads as an inner shadow on the sunk tile.
        painter.drawLine(QPointF(tile.left() + 6, tile.top() + 2.5), QPointF(tile.right() - 6, tile.top() + 2.5));
    }

    // The shift moves icon and caption down 1 px together when pressed.
    const double shift = pressed ? 1.0 : 0.0;
    const QColor ink = pressed ? ArtStyle::Gold : Qt::white;
    const QColor detail = pressed ? QColor(8, 30, 52) : QColor(35, 92, 141);
    // The 26 px icon box starts at 14.5, which centres it in the 55 px width: (55 − 26) / 2.
    SectionIcon(painter, section, QRectF(14.5, 7.5 + shift, 26, 26), ink, detail);

    painter.setFont(ArtStyle::Font(11, true));
    ArtStyle::DrawShadowedText(painter, QRectF(0, 37 + shift, SectionWidth, 14), Qt::AlignCenter, Caption(section),
                               ink);
    return image;
}

QImage MediaButton(Media media, Look look)
{
    // A new QImage holds undefined pixels, so it is filled with the background before any drawing.
    QImage image(MediaSize, MediaSize, QImage::Format_RGB32);
    image.fill(ArtStyle::Background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);

    const bool pressed = look == Look::Pressed;
    // The centre is (19, 19); pressed moves it 0.6 px down.
    const QPointF centre(MediaSize / 2.0, MediaSize / 2.0 + (pressed ? 0.6 : 0.0));
    // A soft shadow under the disc, then the disc with its rim.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, pressed ? 40 : 70));
    painter.drawEllipse(centre + QPointF(0, 1.4), 17.0, 17.0);
    // The gradient's centre sits 8 px above the disc's centre with radius 24, so the disc is
    // lightest at the top.
    QRadialGradient disc(centre.x(), centre.y() - 8, 24);
    if (pressed) {
        disc.setColorAt(0.0, QColor(255, 226, 110));
        disc.setColorAt(1.0, ArtStyle::GoldDeep);
    } else {
        disc.setColorAt(0.0, QColor(70, 138, 196));
        disc.setColorAt(1.0, QColor(20, 62, 102));
    }
    painter.setBrush(disc);
    painter.setPen(QPen(pressed ? QColor(255, 240, 170) : ArtStyle::Gold, 1.5));
    painter.drawEllipse(centre, 16.5, 16.5);

    const QColor ink = pressed ? ArtStyle::Ink : Qt::white;
    const QPointF c = centre;
    switch (media) {
    // The play box reaches 5 px left and 9 px right of centre, so the triangle sits a little right
    // of the middle.
    case Media::Play: Glyphs::PlayTriangle(painter, QRectF(c.x() - 5, c.y() - 8, 14, 16), ink); break;
    case Media::SlowPlay: Glyphs::SlowPlay(painter, QRectF(c.x() - 10, c.y() - 7, 20, 14), ink); break;
    case Media::Next: Glyphs::SkipNext(painter, QRectF(c.x() - 7, c.y() - 7, 15, 14), ink); break;
    case Media::Stop: Glyphs::StopSquare(painter, QRectF(c.x() - 6.5, c.y() - 6.5, 13, 13), ink); break;
    }
    return image;
}

QImage MessageButton()
{
    // 76 × 23 is the size of the button pictures in the message box.
    QImage image(76, 23, QImage::Format_RGB32);
    image.fill(ArtStyle::Background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Half-pixel offsets keep the 1 px gold rim sharp inside the 76 × 23 image.
    const QRectF body(0.5, 0.5, 75, 22);
    QLinearGradient fill(0, 0, 0, 23);
    fill.setColorAt(0.0, QColor(64, 128, 182));
    fill.setColorAt(0.48, QColor(38, 96, 146));
    fill.setColorAt(0.52, QColor(30, 84, 132));
    fill.setColorAt(1.0, QColor(22, 66, 106));
    painter.setPen(QPen(QColor(232, 186, 30), 1.0));
    painter.setBrush(fill);
    painter.drawRoundedRect(body, 5, 5);
    painter.setPen(QPen(QColor(255, 255, 255, 60), 1.0));
    // A faint white line near the top edge gives the highlight.
    painter.drawLine(QPointF(5, 2), QPointF(71, 2));
    return image;
}

}
