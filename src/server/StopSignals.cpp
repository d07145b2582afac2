/*
 * Makes SIGINT and SIGTERM readable through a descriptor that poll can wait on. Both the check and
 * the endless wait go through WaitFor, with a timeout of zero or a negative one.
 */
#include "server/StopSignals.h"

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

sigset_t StopSet() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

} // namespace

StopSignals::StopSignals() {
    const sigset_t signals = StopSet();
    // Unblocked, the signals would take their default action and end the process instead of
    // reaching the descriptor.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    m_descriptor = signalfd(-1, &signals, SFD_CLOEXEC | SFD_NONBLOCK);
    if (m_descriptor < 0)
        throw std::runtime_error("Cannot watch for the signals to stop.");
}

StopSignals::~StopSignals() {
    close(m_descriptor);
}

bool StopSignals::WaitFor(std::chrono::milliseconds most) const {
    // The signal is never read: it stays pending, and the descriptor readable.
    pollfd watched{.fd = m_descriptor, .events = POLLIN, .revents = 0};
    int ready = 0;
    // An interrupted wait starts over with the full time.
    while ((ready = poll(&watched, 1, static_cast<int>(most.count()))) < 0 && errno == EINTR)
        ;
    return ready > 0;
}

void StopSignals::ThrowIfCome() const {
    if (WaitFor(std::chrono::milliseconds(0)))
        throw Stopped();
}

void StopSignals::Wait() const {
    WaitFor(std::chrono::milliseconds(-1));
}
