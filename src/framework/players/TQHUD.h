/*
 * Base for a player's HUD, with empty hooks that a game's own HUD overrides as needed.
 * TQController::SetHud calls SetController, which passes the controller on to listeners.
 */
#pragma once

#include "framework/players/TQController.h"

namespace TQ_GameplayFramework {

/// What a local player sees over the game.
class TQHUD : public TQFrameworkBehaviour {
public:
    static void Describe(TypeBuilder<TQHUD>& type);

    virtual void SkipCinematic() {}
    virtual void ClearScore() {}
    virtual void FadeInAndOut() {}

    TQController* Controller() const { return m_controller; }
    void SetController(TQController* controller);
    bool IsHUDCinematic() const { return m_isHUDCinematic; }

    // Raised by each SetController call, even when the controller is unchanged; the argument may
    // be null.
    Event<TQController*> OnControllerChanged;

protected:
    bool m_isHUDCinematic = true;

private:
    Handle<TQController> m_controller;
};

} // namespace TQ_GameplayFramework
