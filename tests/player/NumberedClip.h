#pragma once
// Test clips whose every frame shows its own number: eight black or white
// bars across the upper part (the number in binary, most significant bit on
// the left) and the number in large digits below. The bars survive MPEG
// compression and scaling, so a shown picture can be read back.

#include "ClipWriter.h"

#include <QImage>
#include <QString>

QImage DrawNumberedFrame(int frame, QSize size);

// Writes a numbered clip and returns its path.
QString WriteNumberedClip(const QString& path, int frameCount, const ClipSpec& format = {});

// The number that `picture` shows, read from its bars.
int ReadFrameNumber(const QImage& picture);
