#pragma once
// The picture buttons: the six section buttons of the banner (55 x 58), the
// media buttons of the Tutor and Test sections (38 x 38) and the plain button
// under the caption labels of the dialogs (76 x 23). Each button has a
// normal and a pressed look.

#include <QImage>
#include <QString>

namespace ButtonArt {

enum class Look { Normal, Pressed };

enum class Section { Tips, Tutor, Test, Scores, Help, Review };
QImage SectionButton(Section section, Look look);

enum class Media { Play, SlowPlay, Next, Stop };
QImage MediaButton(Media media, Look look);

QImage MessageButton();

}
