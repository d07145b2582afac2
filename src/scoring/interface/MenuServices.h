#pragma once

#include <string>
#include <string_view>

#include "scoring/interface/Installable.h"

class Component;

namespace TQ_SnowboardGame {

/// What a ride and its achievements ask of the menu kit.
class MenuServices : public Installable<MenuServices> {
public:
    // Neither touches music that is the player's own.
    virtual void PauseMusic() {}
    virtual void PlayInGameMusic() {}

    /// Calls the described method `onDone` of `target` when the player closes it.
    virtual void ShowSmallInfoPopup(const std::string& /*text*/, const std::string& /*title*/, Component& /*target*/,
                                    std::string_view /*onDone*/) {}
};

} // namespace TQ_SnowboardGame
