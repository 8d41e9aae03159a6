/*
 * Draws frames whose upper 60 percent holds eight black or white bars, the frame number in binary,
 * with the number in digits below. It writes such frames to a clip through writeClip and reads a
 * number back by sampling each bar's centre. Drawing and reading share kBits and kBarsHeight, so
 * the reader looks where the painter drew.
 */
#include "NumberedClip.h"

#include <QPainter>

namespace {
constexpr int kBits = 8;
constexpr double kBarsHeight = 0.6;
}

QImage DrawNumberedFrame(int frame, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor::fromHsv((frame * 37) % 360, 160, 200));
    QPainter painter(&picture);
    const int barsHeight = static_cast<int>(size.height() * kBarsHeight);
    for (int bit = 0; bit < kBits; ++bit) {
        // Only the low eight bits are drawn, so frame 300 shows 44 and reads back as 44.
        const bool set = frame & (1 << (kBits - 1 - bit));
        const int left = size.width() * bit / kBits;
        const int right = size.width() * (bit + 1) / kBits;
        painter.fillRect(QRect(left, 0, right - left, barsHeight), set ? Qt::white : Qt::black);
    }
    QFont font;
    font.setPixelSize(size.height() - barsHeight - 8);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, barsHeight, size.width(), size.height() - barsHeight), Qt::AlignCenter,
                     QString::number(frame));
    return picture;
}

QString WriteNumberedClip(const QString& path, int frameCount, const ClipSpec& format)
{
    writeClip(path, format, frameCount,
              [&format](int frame) { return DrawNumberedFrame(frame, QSize(format.width, format.height)); });
    return path;
}

int ReadFrameNumber(const QImage& picture)
{
    if (picture.isNull())
        return -1;
    int number = 0;
    const int y = static_cast<int>(picture.height() * kBarsHeight / 2);
    for (int bit = 0; bit < kBits; ++bit) {
        const int x = static_cast<int>(picture.width() * (bit + 0.5) / kBits);
        // Bars are read left to right, most significant bit first. A pixel is taken as set when
        // its grey is above 128.
        number = number * 2 + (qGray(picture.pixel(x, y)) > 128 ? 1 : 0);
    }
    return number;
}
