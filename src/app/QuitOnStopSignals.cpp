#include "app/QuitOnStopSignals.h"

#include <unistd.h>

#include <chrono>
#include <thread>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/StopSignals.h"

namespace {

/// Time to reach the next frame and save there: the game is told to end within a second.
constexpr std::chrono::milliseconds kGrace{600};

} // namespace

namespace QuitOnStopSignals {

void Start() {
    const StopSignals* stopSignals = nullptr;
    try {
        // Never destroyed, since the thread that waits for them is never joined.
        stopSignals = new StopSignals;
    } catch (const std::exception& error) {
        Log::Warning("{} They end the game at once.", error.what());
        return;
    }
    std::thread([stopSignals] {
        const int signal = stopSignals->Wait();
        // Fails harmlessly before SDL has started its events; the grace then ends the game.
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
        std::this_thread::sleep_for(kGrace);
        _exit(128 + signal);
    }).detach();
}

} // namespace QuitOnStopSignals
