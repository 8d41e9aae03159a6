#pragma once
// Turns decoded frames into pictures of a wanted size (RGB32), scaling and
// converting the colours in one step. Keeps its converter between calls, so
// that frames of one clip at one size cost one conversion each.

#include "player/FfmpegHandles.h"

#include <QImage>
#include <QSize>

class FrameConverter {
public:
    // `frame` converted to `size`; a null image when either is empty.
    QImage convert(const AVFrame* frame, QSize size);

private:
    ScalerPtr m_scaler;
};
