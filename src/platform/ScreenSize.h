#pragma once
// The size of the primary screen, behind a seam so that tests can pretend to
// run on a screen of any size. Needs the windowing system (QtGui).

#include <QSize>

#include <functional>

using ScreenSizeFunction = std::function<QSize()>;

// The size of the primary screen in pixels (invalid when there is none).
QSize screenSize();

// A replacement for tests; returns the function it replaces.
ScreenSizeFunction setScreenSizeFunction(ScreenSizeFunction screenSize);
