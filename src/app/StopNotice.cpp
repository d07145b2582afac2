#include "app/StopNotice.h"

#include <unistd.h>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "ui/text/TextFitting.h"

StopNotice StopNotice::ForTheDesktop() {
    return {.hasTerminal = [] { return isatty(STDERR_FILENO) == 1; },
            .showInWindow =
                [](const std::string& text) {
                    // Works before SDL is started, and waits until the player closes it.
                    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Zemikon", text.c_str(), nullptr) != 0)
                        Log::Warning("the window that tells why could not be shown: {}", SDL_GetError());
                }};
}

void StopNotice::Tell(std::string_view error) const {
    Log::Error("{}", error);
    if (hasTerminal())
        return;
    // The window shows each line whole, however wide, so a long reason would run off both sides of the screen.
    const auto letters = [](std::string_view text) { return static_cast<float>(DecodeUtf8(text).size()); };
    showInWindow(
        TQ_SnowboardGame::UI::WrapPlainText(fmt::format("Zemikon has stopped: {}", error), kWindowLetters, letters));
}
