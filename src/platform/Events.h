#pragma once
// Lets pending window events (input, timers, paints) run before going on.
void processPendingEvents();
