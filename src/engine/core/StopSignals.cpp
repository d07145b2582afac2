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

} // namespace

StopSignals::StopSignals() {
    const sigset_t signals = Watched();
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &signals, &before);
    m_descriptor = signalfd(-1, &signals, SFD_CLOEXEC | SFD_NONBLOCK);
    if (m_descriptor < 0) {
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        throw std::runtime_error("Cannot watch for the signals to stop.");
    }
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
