#include "engine/core/StopSignals.h"

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>

namespace {

constexpr std::array kStopSignals = {SIGTERM, SIGINT, SIGHUP};

/// Those of the stop signals that the program was not started ignoring. An ignored signal must not be held back: a
/// held signal is kept pending whatever its action, and the descriptor would tell it.
sigset_t Watched() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : kStopSignals) {
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            sigaddset(&signals, signal);
    }
    return signals;
}

/// Those that the watch holds back and the program was not started holding back. A child takes its parent's mask, and
/// keeps it through exec: a child left holding them back would outlive every signal but SIGKILL.
sigset_t s_letThroughInAChild = {};

void LetThroughInAChild() {
    pthread_sigmask(SIG_UNBLOCK, &s_letThroughInAChild, nullptr);
}

} // namespace

StopSignals::StopSignals() {
    static const bool isForkHeard = pthread_atfork(nullptr, nullptr, LetThroughInAChild) == 0;
    if (!isForkHeard)
        throw std::runtime_error("Cannot give the signals to stop back to the programs that this one starts.");
    const sigset_t signals = Watched();
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &signals, &before);
    m_descriptor = signalfd(-1, &signals, SFD_CLOEXEC | SFD_NONBLOCK);
    if (m_descriptor < 0) {
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        throw std::runtime_error("Cannot watch for the signals to stop.");
    }
    for (const int signal : kStopSignals)
        if (sigismember(&signals, signal) == 1 && sigismember(&before, signal) == 0)
            sigaddset(&s_letThroughInAChild, signal);
}

StopSignals::~StopSignals() {
    close(m_descriptor);
}

int StopSignals::WaitFor(std::chrono::milliseconds most) const {
    // The signal is never read from the descriptor: it stays pending, and the descriptor readable.
    pollfd watched{.fd = m_descriptor, .events = POLLIN, .revents = 0};
    const int timeout = static_cast<int>(std::min<std::int64_t>(most.count(), INT_MAX));
    int ready = 0;
    while ((ready = poll(&watched, 1, timeout)) < 0 && errno == EINTR)
        ;
    if (ready <= 0)
        return 0;
    sigset_t pending;
    sigpending(&pending);
    for (const int signal : kStopSignals)
        if (sigismember(&pending, signal) == 1)
            return signal;
    return 0;
}

void StopSignals::ThrowIfCome() const {
    if (WaitFor(std::chrono::milliseconds(0)) != 0)
        throw Stopped();
}
