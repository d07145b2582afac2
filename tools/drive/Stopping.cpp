#include "drive/Stopping.h"

#include <csignal>
#include <cstring>

#include "drive/Line.h"

namespace Stopping {
namespace {

volatile std::sig_atomic_t s_signal = 0;

void Note(int signal) {
    s_signal = signal;
}

} // namespace

void Listen() {
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART: a read that waits for the script gives up
    for (const int signal : {SIGTERM, SIGINT}) {
        struct sigaction before {};
        sigaction(signal, nullptr, &before);
        if (before.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
}

int Signal() {
    return s_signal;
}

std::string Reason() {
    return fmt::format("stopped by SIG{}", sigabbrev_np(s_signal));
}

void Check() {
    if (s_signal != 0)
        throw ScriptError(Reason());
}

} // namespace Stopping
