#pragma once

#include "scoring/interface/MenuServices.h"

namespace TQ_SnowboardGame::UI {

/// Gives a ride the menus' music and popups.
class MenuKitServices : public MenuServices {
public:
    void PauseMusic() override;
    void PlayInGameMusic() override;
    void ShowSmallInfoPopup(const std::string& text, const std::string& title, Component& target,
                            std::string_view onDone) override;
};

} // namespace TQ_SnowboardGame::UI
