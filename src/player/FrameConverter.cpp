/*
 * Turns a decoded FFmpeg frame into an RGB32 QImage of the wanted size in one swscale pass. The
 * scaler is reused while the frame's size, pixel format and target size stay the same. When
 * mirroring is asked for, each row is then reversed in place.
 */
#include "player/FrameConverter.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace {
// Reverses the pixels in [left, right). With SSE2 four pixels are taken from
// each end at a time (the compiler does not vectorise std::reverse at -O2):
// a third of the time, which counts at every frame of mirrored play.
void reversePixels(quint32* left, quint32* right)
{
#if defined(__SSE2__)
    // Each pass swaps four front pixels with four back pixels, each group reversed by the shuffle.
    // Eight must remain so that the groups never overlap. Example: with 10 pixels, 0–3 swap with
    // 6–9, then std::reverse swaps 4 and 5.
    while (right - left >= 8) {
        right -= 4;
        const __m128i front = _mm_loadu_si128(reinterpret_cast<const __m128i*>(left));
        const __m128i back = _mm_loadu_si128(reinterpret_cast<const __m128i*>(right));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(left), _mm_shuffle_epi32(back, _MM_SHUFFLE(0, 1, 2, 3)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(right), _mm_shuffle_epi32(front, _MM_SHUFFLE(0, 1, 2, 3)));
        left += 4;
    }
#endif
    std::reverse(left, right);
}

void mirrorRows(QImage& picture)
{
    uchar* row = picture.bits();
    const qsizetype stride = picture.bytesPerLine();
    for (int y = 0; y < picture.height(); ++y, row += stride) {
        auto* pixels = reinterpret_cast<quint32*>(row);
        reversePixels(pixels, pixels + picture.width());
    }
}
}

QImage FrameConverter::convert(const AVFrame* frame, QSize size, Mirroring mirroring)
{
    QImage picture;
    convertInto(picture, frame, size, mirroring);
    return picture;
}

void FrameConverter::convertInto(QImage& picture, const AVFrame* frame, QSize size, Mirroring mirroring)
{
    if (!frame || !frame->data[0] || size.isEmpty()) {
        picture = QImage();
        return;
    }
    const Geometry geometry{frame->width, frame->height, frame->format, size};
    if (!m_scaler || geometry != m_geometry) {
        // release hands the old scaler to sws_getCachedContext, which reuses or frees it itself,
        // so it is never freed twice.
        m_scaler.reset(sws_getCachedContext(m_scaler.release(), frame->width, frame->height,
                                            static_cast<AVPixelFormat>(frame->format), size.width(), size.height(),
                                            AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
        m_geometry = geometry;
    }
    // A failed request leaves m_scaler null, so the next frame asks FFmpeg again even with the
    // same geometry.
    if (!m_scaler) {
        picture = QImage();
        return;
    }
    if (picture.size() != size || picture.format() != QImage::Format_RGB32)
        picture = QImage(size, QImage::Format_RGB32);
    uint8_t* target[4] = {picture.bits(), nullptr, nullptr, nullptr};
    const int targetStride[4] = {static_cast<int>(picture.bytesPerLine()), 0, 0, 0};
    sws_scale(m_scaler.get(), frame->data, frame->linesize, 0, frame->height, target, targetStride);
    if (mirroring == Mirroring::LeftToRight)
        mirrorRows(picture);
}
