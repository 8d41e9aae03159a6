#pragma once
// The pictures of the sample tips: a chart of the basic hand shapes, a
// diagram of the signing space and the greeting on the welcome page.

#include <QImage>
#include <QString>
#include <QStringList>

namespace TipArt {

QStringList Names();
// Throws AppError for a name that Names() does not hold.
QImage Picture(const QString& name);

}
