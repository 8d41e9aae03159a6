/*
 * Shared drawing helpers: one fixed font family at pixel sizes, a font fitted to a width, text
 * with a drop shadow and the banner's strip gradient.
 */
#include "artwork/ArtStyle.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace ArtStyle {

QFont Font(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont FittedFont(const QString& text, double width, int maxPixelSize, int minPixelSize, bool bold)
{
    // Tries sizes from the largest down. Example: max 14, min 9, text first fits at 12, so 14, 13
    // and 12 are measured and 12 is returned. If nothing fits, or max ≤ min, the minimum is
    // returned even though it may overflow.
    for (int size = maxPixelSize; size > minPixelSize; --size) {
        QFont font = Font(size, bold);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width)
            return font;
    }
    return Font(minPixelSize, bold);
}

void DrawShadowedText(QPainter& painter, const QRectF& rect, int flags, const QString& text, const QColor& colour)
{
    painter.save();
    painter.setPen(QColor(0, 0, 0, 110));
    painter.drawText(rect.translated(1, 1), flags, text);
    painter.setPen(colour);
    painter.drawText(rect, flags, text);
    painter.restore();
}

QLinearGradient BannerStripGradient(double bannerTop)
{
    // The gradient runs BannerHeight pixels down from bannerTop; outside that span the end colours
    // continue.
    QLinearGradient gradient(0, bannerTop, 0, bannerTop + BannerHeight);
    gradient.setColorAt(0.0, QColor(30, 84, 130));
    gradient.setColorAt(1.0, QColor(17, 56, 91));
    return gradient;
}

}
