#pragma once
// The message icons (32 x 32), the answer marks of the Test (40 x 40) and the
// six 16 x 16 tree images.

#include <QImage>

namespace IconArt {

QImage Confirmation();
QImage Warning();
QImage Correct();
QImage Wrong();

// 0 category, 1 category selected, 2 word, 3 word selected, 4 tip, 5 tip
// selected; transparent around the symbol.
QImage Tree(int index);

}
