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
    ScalerPtr m_scaler;
};
