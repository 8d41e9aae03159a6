#pragma once
// The program waits where its behaviour asks for it (the splash, the pause
// before play, the pauses of the test) and draws questions at random. Both go
// through these seams so that tests can replace them; the program keeps the
// real waits and the clock-seeded generator. (The screen size, which needs
// the windowing system, has its own seam in "platform/ScreenSize.h".)

#include <functional>

using WaitFunction = std::function<void(int milliseconds)>;
using RandomFunction = std::function<int(int range)>;

// Blocks the calling thread for the given time.
void waitMilliseconds(int milliseconds);
// Seeds the generator from the clock.
void randomize();
// A uniform integer in 0 .. range - 1 (0 when range <= 0).
int randomInt(int range);

// Replacements for tests; each returns the function it replaces.
WaitFunction setWaitFunction(WaitFunction wait);
RandomFunction setRandomFunction(RandomFunction random);
