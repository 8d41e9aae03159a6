#pragma once
// The large pictures: the splash (433 x 225), the banner of the main window
// (742 x 85), the section backgrounds (742 x 413) and the About box
// background (415 x 339).

#include <QImage>

namespace SceneArt {

QImage Splash();
QImage Banner();
QImage About();

enum class Skin { Tips, Tutor, Test, Scores };
QImage SectionBackground(Skin skin);
// The Review section's background (742 x 413): the overview's two direction
// cards over the day's panel, or a card's video and answer panels, placed
// as the Test's.
QImage ReviewBackground(bool card);

}
