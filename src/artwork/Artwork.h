#pragma once
// Every picture of the program, drawn in code: the pictures that ship in the
// content's images folder, the six tree images and the frames of the sample
// clips. The same drawing serves the program and the content tool, so both
// always look alike. Drawing is deterministic: the same arguments give the
// same pixels. Needs a QGuiApplication (fonts); safe to call from any thread.

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace Artwork {

// The picture of the given name ("splash", "btnTipsindent", "skinTest", ...)
// in its stored size, opaque. Throws AppError for a name it does not know.
QImage Picture(const QString& name);

// The Review section's banner button, normal or pressed. Drawn by the
// program only: it is not one of the content's pictures.
QImage ReviewButton(bool pressed);
// The Review section's background, of its overview or of a card; drawn by
// the program only, like the button.
QImage ReviewBackground(bool card);

// The names of every picture that ships in the content's images folder.
QStringList ContentPictureNames();

// The tree images of the section trees: 0 category, 1 category selected,
// 2 word, 3 word selected, 4 tip, 5 tip selected; 16 x 16 with transparency.
// Throws AppError for an index outside 0..5.
QImage TreeImage(int index);

// Frame `frame` (0 .. frameCount - 1) of the sample clip of `word`: the word
// in large letters, a signer whose hands move along a path of the word's own,
// a trail of the hands' last positions and a progress mark.
QImage ClipFrame(const QString& word, int frame, int frameCount, QSize size);

// The pictures of the sample tips, by name without extension ("Hand shapes");
// matched without regard to case. Throws AppError for an unknown name.
QStringList TipPictureNames();
QImage TipPicture(const QString& name);

}
