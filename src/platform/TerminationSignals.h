#pragma once
// Turns SIGTERM and SIGINT (a session ending, Ctrl+C in a terminal) into a
// call on the GUI thread, so that the program can clean up its plain copies
// instead of dying with them on disk.

#include <functional>

void onTerminationSignal(std::function<void()> handler);
