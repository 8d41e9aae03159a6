/*
 * Builds the small message, answer and tree icons as new QImages, each made of a background shape
 * drawn here and a glyph from Glyphs. The message and answer icons start from an opaque square
 * filled with the background colour, so they have no transparency; Tree alone uses a transparent
 * ARGB image. Disc supplies the lit circle behind the question mark, tick and cross.
 */
#include "artwork/IconArt.h"

#include "artwork/ArtStyle.h"
#include "artwork/Glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace IconArt {

namespace {
QImage Canvas(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(ArtStyle::Background);
    return image;
}

// A lit disc: a gradient from `light` at the upper left to `dark`, with a
// thin rim.
void Disc(QPainter& painter, const QRectF& box, const QColor& light, const QColor& dark, const QColor& rim)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The gradient centre sits 35% across and 30% down the box with a radius of 80% of its width,
    // so the light spot is at the upper left and the colour darkens towards the lower right.
    QRadialGradient gradient(box.left() + box.width() * 0.35, box.top() + box.height() * 0.3, box.width() * 0.8);
    gradient.setColorAt(0.0, light);
    gradient.setColorAt(1.0, dark);
    painter.setBrush(gradient);
    painter.setPen(QPen(rim, 1.2));
    painter.drawEllipse(box);
}
}

QImage Confirmation()
{
    QImage image = Canvas(32);
    QPainter painter(&image);
    Disc(painter, QRectF(1.5, 1.5, 29, 29), QColor(92, 162, 222), QColor(24, 78, 130), ArtStyle::Gold);
    Glyphs::QuestionMark(painter, QRectF(9, 6, 14, 20), Qt::white);
    return image;
}

QImage Warning()
{
    QImage image = Canvas(32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath triangle;
    triangle.moveTo(16, 3);
    triangle.lineTo(30, 28);
    triangle.lineTo(2, 28);
    triangle.closeSubpath();
    QLinearGradient fill(0, 3, 0, 28);
    fill.setColorAt(0.0, QColor(255, 222, 90));
    fill.setColorAt(1.0, ArtStyle::GoldDeep);
    // A light, round-joined stroke softens the triangle's corners and sets its edge apart from the
    // background.
    painter.setPen(QPen(QColor(255, 236, 160), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(triangle);
    Glyphs::ExclamationMark(painter, QRectF(10, 10, 12, 16), ArtStyle::Ink);
    return image;
}

QImage Correct()
{
    QImage image = Canvas(40);
    QPainter painter(&image);
    Disc(painter, QRectF(2, 2, 36, 36), QColor(120, 214, 110), QColor(30, 128, 52), QColor(210, 255, 200));
    Glyphs::Tick(painter, QRectF(11, 12, 18, 16), Qt::white, 4.2);
    return image;
}

QImage Wrong()
{
    QImage image = Canvas(40);
    QPainter painter(&image);
    Disc(painter, QRectF(2, 2, 36, 36), QColor(240, 110, 100), QColor(160, 28, 34), QColor(255, 205, 200));
    Glyphs::Cross(painter, QRectF(13.5, 13.5, 13, 13), Qt::white, 4.2);
    return image;
}

QImage Tree(int index)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // index packs two choices: index / 2 picks the kind (0 folder, 1 clip, 2 tip) and odd indices
    // give the selected look, so 3 is a selected clip; from 6 up no case matches and the image
    // stays transparent.
    const bool selected = index % 2 == 1;
    switch (index / 2) {
    case 0:
        // The selected folder is drawn open and in a brighter yellow.
        Glyphs::Folder(painter, QRectF(0.5, 1.5, 15, 13), selected, selected ? QColor(255, 214, 70) : QColor(232, 176, 40),
                       QColor(120, 80, 10));
        break;
    case 1: {
        // A clip: a rounded screen with a play mark.
        const QColor body = selected ? ArtStyle::Gold : QColor(40, 110, 170);
        painter.setPen(QPen(selected ? QColor(150, 100, 0) : QColor(14, 50, 84), 1.0));
        painter.setBrush(body);
        painter.drawRoundedRect(QRectF(0.5, 2.5, 15, 11), 2.5, 2.5);
        // On the gold body the play mark switches to the ink colour.
        Glyphs::PlayTriangle(painter, QRectF(5.5, 5, 6, 6), selected ? ArtStyle::Ink : Qt::white);
        break;
    }
    case 2: {
        // A tip: a small light bulb on a disc.
        const QColor body = selected ? ArtStyle::Gold : QColor(40, 110, 170);
        painter.setPen(QPen(selected ? QColor(150, 100, 0) : QColor(14, 50, 84), 1.0));
        painter.setBrush(body);
        painter.drawEllipse(QRectF(0.5, 0.5, 15, 15));
        // Passing the disc colour as detail makes the filament look like a gap cut into the bulb.
        Glyphs::Bulb(painter, QRectF(3, 2.5, 10, 11), selected ? ArtStyle::Ink : Qt::white, body);
        break;
    }
    }
    return image;
}

}
