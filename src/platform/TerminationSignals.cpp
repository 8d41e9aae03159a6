/*
 * Forwards termination signals to the event loop through a socket pair. The signal handler only
 * writes a byte; a socket notifier on the other end reads it and calls the handler on the GUI
 * thread.
 */
#include "platform/TerminationSignals.h"

#include <QSocketNotifier>
#include <QCoreApplication>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int signalSockets[2] = {-1, -1};

void writeSignal(int)
{
    const char byte = 1;
    // The handler does nothing but write a byte to the socket; the result is ignored.
    [[maybe_unused]] const auto written = ::write(signalSockets[0], &byte, 1);
}
}

void onTerminationSignal(std::function<void()> handler)
{
    if (signalSockets[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalSockets) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [handler = std::move(handler)] {
        char byte = 0;
        // Each activation reads and consumes one byte before the handler is called.
        [[maybe_unused]] const auto got = ::read(signalSockets[1], &byte, 1);
        handler();
    });
    struct sigaction action {};
    action.sa_handler = writeSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes the system calls that the signal interrupted, so they do not fail with
    // EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}
