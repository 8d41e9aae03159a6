#pragma once
// Turns decoded frames into pictures of a wanted size (RGB32), scaling and
// converting the colours in one step. Keeps its converter between calls, so
// that frames of one clip at one size cost one conversion each. A mirrored
// picture is flipped in place after the conversion, without another copy.
// Converting into an image that already has the size and is not shared
// writes into its pixels: no memory is taken per frame.

#include "player/FfmpegHandles.h"

#include <QImage>
#include <QSize>

class FrameConverter {
public:
    enum class Mirroring { None, LeftToRight };

    // `frame` converted to `size`; a null image when either is empty.
    QImage convert(const AVFrame* frame, QSize size, Mirroring mirroring = Mirroring::None);
    // The same into `picture`, which becomes null when either is empty.
    void convertInto(QImage& picture, const AVFrame* frame, QSize size, Mirroring mirroring = Mirroring::None);

private:
    // What m_scaler was made for: a frame's size and pixel format, and the
    // picture's size. The same again skips asking FFmpeg for it per frame.
    struct Geometry {
        int width = 0;
        int height = 0;
        int format = -1;
        QSize size;
        bool operator==(const Geometry&) const = default;
    };

    ScalerPtr m_scaler;
    Geometry m_geometry;
};
