/*
 * Passes a ride's music and popup requests to the menus' controllers, looked up anew at each call,
 * so a request made while its controller is absent does nothing.
 */
#include "ui/MenuKitServices.h"

#include "ui/popup/PopUpController.h"
#include "ui/sound/UISoundController.h"

namespace TQ_SnowboardGame::UI {

void MenuKitServices::PauseMusic() {
    if (UISoundController* sound = UISoundController::GetInstance())
        sound->PauseUIMusic();
}

void MenuKitServices::PlayInGameMusic() {
    if (UISoundController* sound = UISoundController::GetInstance())
        sound->PlayInGameMusic();
}

void MenuKitServices::ShowSmallInfoPopup(const std::string& text, const std::string& title, Component& target,
                                         std::string_view onDone) {
    // Without a controller no popup is shown, and `onDone` is handed to nobody.
    if (PopUpController* popup = PopUpController::GetInstance())
        popup->ShowSmallInfoPopup(text, title, &target, std::string(onDone));
}

} // namespace TQ_SnowboardGame::UI
