#pragma once

#include <functional>

#include "scoring/interface/Installable.h"

class SceneObject;

namespace TQ_SnowboardGame {

/// What a ride asks of the in-game interface, apart from a player's own HUD (see RiderHUD).
class SessionScreens : public Installable<SessionScreens> {
public:
    /// Makes the object "TutorialController", unless the level has a tutorial already.
    virtual void StartTutorial() {}
    virtual void FailTutorialTask() {}
    virtual void ShowQuickplayResults() {}

    /// Opens the trick list with only the page for TV remotes. `onClosed` is called if the player closes it; the game
    /// destroys the screen if it is still open when the intro ends.
    virtual SceneObject* ShowRemoteTrickList(std::function<void()> /*onClosed*/) { return nullptr; }
};

} // namespace TQ_SnowboardGame
