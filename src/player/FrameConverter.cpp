#include "player/FrameConverter.h"

#include <algorithm>

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace {
// Reverses each row of an RGB32 picture in place: a third of the time that
// QImage::mirror takes, which matters at every frame of play.
void mirrorRows(QImage& picture)
{
    uchar* row = picture.bits();
    const qsizetype stride = picture.bytesPerLine();
    for (int y = 0; y < picture.height(); ++y, row += stride) {
        auto* pixels = reinterpret_cast<quint32*>(row);
        std::reverse(pixels, pixels + picture.width());
    }
}
}

QImage FrameConverter::convert(const AVFrame* frame, QSize size, Mirroring mirroring)
{
    if (!frame || !frame->data[0] || size.isEmpty())
        return {};
    m_scaler.reset(sws_getCachedContext(m_scaler.release(), frame->width, frame->height,
                                        static_cast<AVPixelFormat>(frame->format), size.width(), size.height(),
                                        AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!m_scaler)
        return {};
    QImage picture(size, QImage::Format_RGB32);
    uint8_t* target[4] = {picture.bits(), nullptr, nullptr, nullptr};
    const int targetStride[4] = {static_cast<int>(picture.bytesPerLine()), 0, 0, 0};
    sws_scale(m_scaler.get(), frame->data, frame->linesize, 0, frame->height, target, targetStride);
    if (mirroring == Mirroring::LeftToRight)
        mirrorRows(picture);
    return picture;
}
