/*
 * Uses a self-pipe: the signal handler writes the signal number as one byte into a socket pair. A
 * notifier on the read end then emits terminationRequested on the event loop. The descriptors are
 * file-level globals because the handler cannot reach the object, hence one watcher per process.
 * If the socket pair cannot be created, no handler is installed and the watcher stays inactive.
 * Off Unix the watcher does nothing.
 */
#include "termsignal.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Index 0 is the read end watched by the notifier, index 1 the end the handler writes; both are -1
// while no pair exists.
int g_pipe[2] = {-1, -1};

// Only async-signal-safe work here: the signal number goes through the pipe.
void HandleSignal(int sig)
{
    const char c = char(sig);
    // The write end is non-blocking, so with a full buffer the byte is dropped instead of the
    // handler stalling.
    const ssize_t r = ::write(g_pipe[1], &c, 1);
    (void)r;
}
} // namespace

TTermSignalWatcher::TTermSignalWatcher(QObject *parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_pipe) != 0)
        return;
    ::fcntl(g_pipe[1], F_SETFL, ::fcntl(g_pipe[1], F_GETFL) | O_NONBLOCK);
    FNotifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, &TTermSignalWatcher::onReadable);
    struct sigaction sa = {};
    sa.sa_handler = HandleSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

TTermSignalWatcher::~TTermSignalWatcher()
{
    if (!FNotifier)
        return;
    // The default handlers come back before the descriptors close, so a late signal never writes
    // to a closed socket.
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    delete FNotifier;
    FNotifier = nullptr;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void TTermSignalWatcher::onReadable()
{
    char c = 0;
    // Each activation reads one byte; further pending bytes keep the socket readable and trigger
    // further emissions.
    if (::read(g_pipe[0], &c, 1) == 1)
        emit terminationRequested(int(c));
}

#else

TTermSignalWatcher::TTermSignalWatcher(QObject *parent) : QObject(parent)
{}
TTermSignalWatcher::~TTermSignalWatcher() = default;
void TTermSignalWatcher::onReadable()
{}

#endif
