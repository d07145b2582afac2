#include "engine/core/StopSignals.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <gtest/gtest.h>

namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

/// The stop signals held back in a child that a program watching them forks, as a bit for each, from a program of its
/// own so that the test's mask stays as it was. `blockedFirst` is held back before the watch starts, as a program may
/// be started with it held.
int HeldBackInAChild(int blockedFirst) {
    const pid_t program = fork();
    if (program == 0) {
        sigset_t first;
        sigemptyset(&first);
        if (blockedFirst != 0)
            sigaddset(&first, blockedFirst);
        pthread_sigmask(SIG_SETMASK, &first, nullptr);
        const StopSignals watched;
        const pid_t child = fork();
        if (child == 0) {
            sigset_t mask;
            pthread_sigmask(SIG_SETMASK, nullptr, &mask);
            int held = 0;
            for (int bit = 0; bit < 3; ++bit)
                held |= sigismember(&mask, kStopSignals[bit]) == 1 ? 1 << bit : 0;
            _exit(held);
        }
        int status = 0;
        waitpid(child, &status, 0);
        _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 64);
    }
    int status = 0;
    waitpid(program, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(StopSignals, AChildThatTheProgramStartsGetsTheSignalsAsTheProgramWasStartedWithThem) {
    // Held back in the child, a browser or a window that the program opens would outlive every signal but SIGKILL.
    EXPECT_EQ(HeldBackInAChild(0), 0);
    EXPECT_EQ(HeldBackInAChild(SIGHUP), 4) << "what the program was started holding back stays held";
}

} // namespace
