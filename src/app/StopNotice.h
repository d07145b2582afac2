#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Tells the player what stopped the game: always as an error line on standard error, and in a window as well when
/// standard error goes to no terminal, as when the game was started from the desktop, where nobody reads that line.
struct StopNotice {
    std::function<bool()> hasTerminal;                    ///< whether standard error is a terminal
    std::function<void(const std::string&)> showInWindow; ///< SDL's message box; a failure to show it is only logged

    /// The two outlets as the game has them.
    static StopNotice ForTheDesktop();

    /// Letters on a line of the window, which fits a screen 640 pixels wide.
    static constexpr float kWindowLetters = 72.0f;

    void Tell(std::string_view error) const;
};
