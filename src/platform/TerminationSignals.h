#pragma once
// Turns SIGTERM, SIGINT and SIGHUP (a session ending, Ctrl+C in a terminal,
// a terminal or remote session closing) into a call on the GUI thread, so
// that the program can clean up its plain copies instead of dying with them
// on disk. The call comes from whatever event loop runs, a modal dialog's
// included.

#include <functional>

void onTerminationSignal(std::function<void()> handler);
