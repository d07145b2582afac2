/*
 * Holds the link from a HUD to its controller and offers empty hooks for derived HUDs to fill in.
 * TQController::SetHud calls SetController, which stores the controller before raising the event,
 * so listeners already see the new one through Controller().
 */
#pragma once

#include "framework2/players/TQController.h"

namespace TQGameplay {

/// What a local player sees over the game.
class TQHUD : public TQFrameworkBehaviour {
public:
    static void Describe(TypeBuilder<TQHUD>& type) { type.Name("TQGameplay.TQHUD").Base<TQFrameworkBehaviour>(); }

    // The hooks.
    virtual void SkipCinematic() {}
    virtual void ClearScore() {}
    virtual void FadeInAndOut() {}

    bool IsHUDCinematic() const { return m_isHUDCinematic; }
    TQController* Controller() const { return m_controller; }
    void SetController(TQController* controller) {
        m_controller = controller;
        OnControllerChanged.Raise(controller);
    }

    Event<TQController*> OnControllerChanged;

protected:
    bool m_isHUDCinematic = true;

private:
    Handle<TQController> m_controller;
};

} // namespace TQGameplay
