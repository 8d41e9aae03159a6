// Draws the program's desktop icon, the emblem's badge, into a square PNG:
//   oruk-icon SIZE FILE
// The launcher entry of the installed program shows it.

#include "artwork/Emblem.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

int main(int argc, char** argv)
{
    // Drawing needs only QtGui's fonts and painters, never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    bool sizeIsNumber = false;
    const int size = arguments.size() == 3 ? arguments[1].toInt(&sizeIsNumber) : 0;
    if (!sizeIsNumber || size < 16 || size > 1024) {
        std::fprintf(stderr, "usage: oruk-icon SIZE FILE (SIZE from 16 to 1024 pixels)\n");
        return 2;
    }

    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    {
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::Antialiasing);
        // The badge's gold rim reaches a little beyond its radius.
        Emblem::Badge(painter, QPointF(size / 2.0, size / 2.0), size * 0.46);
    }
    if (!icon.save(arguments[2], "PNG")) {
        std::fprintf(stderr, "oruk-icon: cannot write %s\n", qPrintable(arguments[2]));
        return 1;
    }
    return 0;
}
