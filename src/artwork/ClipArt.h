#pragma once
// The frames of the sample clips: a signer on a studio backdrop whose hands
// trace the word's own path (SignerMotion), a fading trail of the hands' last
// positions, the word in large letters and a progress mark.

#include <QImage>
#include <QSize>
#include <QString>

namespace ClipArt {

QImage Frame(const QString& word, int frame, int frameCount, QSize size);

}
