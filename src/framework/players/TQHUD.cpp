/*
 * Stores the HUD's controller and announces it.
 */
#include "framework/players/TQHUD.h"

namespace TQ_GameplayFramework {

void TQHUD::Describe(TypeBuilder<TQHUD>& type) {
    type.Name("TQ_GameplayFramework.TQHUD").Base<TQFrameworkBehaviour>();
    type.Field("isHUDCinematic", &TQHUD::m_isHUDCinematic);
}

// The field is set before the event, so a listener that calls Controller() already gets the new
// one.
void TQHUD::SetController(TQController* controller) {
    m_controller = controller;
    OnControllerChanged.Raise(controller);
}

} // namespace TQ_GameplayFramework
