#pragma once
// The colours and fonts that every picture of the program shares.

#include <QColor>
#include <QFont>
#include <QLinearGradient>

class QPainter;
class QRectF;
class QString;

namespace ArtStyle {

inline const QColor Background{21, 66, 105};
inline const QColor BackgroundDeep{11, 38, 64};
inline const QColor BackgroundLight{40, 99, 148};
inline const QColor Gold{255, 201, 0};
inline const QColor GoldDeep{214, 150, 0};
inline const QColor Ink{10, 30, 52};
inline const QColor Skin{243, 205, 168};
inline const QColor SkinShade{168, 112, 78};
inline const QColor Mist{190, 214, 236};

// DejaVu Sans at a pixel size: the one font family the machines always have,
// so pictures come out the same everywhere.
QFont Font(int pixelSize, bool bold = false);

// The largest font of at most `maxPixelSize` (and at least `minPixelSize`)
// in which `text` fits into `width`.
QFont FittedFont(const QString& text, double width, int maxPixelSize, int minPixelSize, bool bold);

// Text with a soft dark shadow one pixel below and right.
void DrawShadowedText(QPainter& painter, const QRectF& rect, int flags, const QString& text, const QColor& colour);

// The calm right-hand part of the banner, behind the section buttons, for a
// banner whose top edge lies at `bannerTop` in the caller's coordinates. The
// section buttons paint the same gradient, so that they sit seamlessly on it.
inline constexpr int BannerHeight = 85;
QLinearGradient BannerStripGradient(double bannerTop);

}
