#include "platform/ScreenSize.h"

#include <QGuiApplication>
#include <QScreen>

#include <utility>

namespace {
ScreenSizeFunction& screenSizeFunction()
{
    static ScreenSizeFunction function = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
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
