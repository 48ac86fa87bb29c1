/*
 * Turns SIGTERM, SIGINT and SIGHUP into a byte on a socket pair. The handler writes into one end,
 * and a notifier on the other end wakes the event loop, which empties the socket and emits
 * quitRequested. Several signals before the drain yield one emission.
 */
#include "quitsignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr std::array<int, 3> WatchedSignals = {SIGTERM, SIGINT, SIGHUP};

// Written by the handler, read by the notifier. Only async-signal-safe calls touch it there.
int g_pipe[2] = {-1, -1};

extern "C" void onQuitSignal(int)
{
    // The handler can interrupt any code, so errno is put back as it was.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[0], &byte, 1);
    errno = savedErrno;
}
} // namespace

QuitSignalWatcher::QuitSignalWatcher(QObject* parent) : QObject(parent)
{
    // If the pair cannot be made, no notifier or handler is set up and the signals keep their
    // default action.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_pipe) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignalWatcher::drain);

    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : WatchedSignals)
        ::sigaction(signalNumber, &action, nullptr);
}

QuitSignalWatcher::~QuitSignalWatcher()
{
    // Handlers go back to the defaults before the ends close, so no signal writes to a closed
    // descriptor.
    for (int signalNumber : WatchedSignals)
        std::signal(signalNumber, SIG_DFL);
    delete m_notifier;
    m_notifier = nullptr;
    for (int& end : g_pipe) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

void QuitSignalWatcher::drain()
{
    char bytes[16];
    // The socket does not block, so the loop ends once read finds nothing left.
    while (::read(g_pipe[1], bytes, sizeof bytes) > 0) {
    }
    Q_EMIT quitRequested();
}
