#pragma once
// The size of the primary screen, behind a seam so that tests can pretend to
// run on a screen of any size. Needs the windowing system (QtGui).

#include <QSize>

#include <functional>

class QWidget;

using ScreenSizeFunction = std::function<QSize()>;

// The size of the primary screen in pixels (invalid when there is none).
QSize screenSize();

// Moves `window` to the middle of the primary screen; nothing without one.
void centreOnScreen(QWidget* window);

// A replacement for tests; returns the function it replaces.
ScreenSizeFunction setScreenSizeFunction(ScreenSizeFunction screenSize);
