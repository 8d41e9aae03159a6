/*
 * Holds a replaceable function that returns the primary screen size. Both screenSize and
 * centreOnScreen go through it, so a replacement also changes where windows are centred.
 */
#include "platform/ScreenSize.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <utility>

namespace {
ScreenSizeFunction& screenSizeFunction()
{
    static ScreenSizeFunction function = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // With no primary screen the size is invalid, which centreOnScreen treats as nothing to
        // do.
        return screen ? screen->size() : QSize();
    };
    return function;
}
}

QSize screenSize()
{
    return screenSizeFunction()();
}

ScreenSizeFunction setScreenSizeFunction(ScreenSizeFunction screenSize)
{
    return std::exchange(screenSizeFunction(), std::move(screenSize));
}

void centreOnScreen(QWidget* window)
{
    // A 1920×1080 screen and an 800×600 window put the window at (560, 240).
    if (const QSize screen = screenSize(); screen.isValid())
        window->move((screen.width() - window->width()) / 2, (screen.height() - window->height()) / 2);
}
