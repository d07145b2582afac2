#include "app/StopSignals.h"

#include <pthread.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <SDL.h>

namespace {

/// Time to reach the next frame and save there: the game is told to end within a second.
constexpr std::chrono::milliseconds kGrace{600};

} // namespace

namespace StopSignals {

void Watch() {
    sigset_t stops;
    sigemptyset(&stops);
    for (const int signal : {SIGTERM, SIGINT}) {
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            sigaddset(&stops, signal);
    }
    if (sigisemptyset(&stops))
        return;
    // Held back in every thread, SDL's included, so that SDL's own handlers never run and only the watcher hears them.
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    std::thread([stops] {
        int signal = 0;
        while (sigwait(&stops, &signal) != 0) {
        }
        // Fails harmlessly before SDL has started its events; the grace then ends the game.
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
        std::this_thread::sleep_for(kGrace);
        _exit(128 + signal);
    }).detach();
}

} // namespace StopSignals
