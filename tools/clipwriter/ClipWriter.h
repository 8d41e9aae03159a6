#pragma once
// Writes short video clips as MPEG-1 or MPEG-2 video program streams (the
// "mpeg" muxer), from pictures drawn by the caller. The content tool makes the
// sample clips with it, and tests and benchmarks make their fixture clips.
// The same frames always give the same bytes.

#include <QImage>
#include <QString>

#include <functional>

struct ClipSpec {
    int width = 320;
    int height = 240;
    int framesPerSecond = 25;
    enum class Codec { Mpeg1, Mpeg2 } codec = Codec::Mpeg1;
};

// Writes an MPEG-1 (or MPEG-2) video program stream ("mpeg" muxer) of
// frameCount frames; drawFrame(i) returns frame i (any size/format; scaled to
// the clip's size). Throws AppError on failure.
void writeClip(const QString& path, const ClipSpec& format, int frameCount,
               const std::function<QImage(int frame)>& drawFrame);
