/*
 * Polls touches, held keys and the older input hub, of which one is enough; the hub may be absent.
 * The receiver must stand repeated messages, and without a listener Skip does nothing.
 */
#include "frontend/startup/TouchToSkip.h"

#include "riding/input/TQInput_Old.h"

namespace TQ_SnowboardGame::UI {

void TouchToSkip::Describe(TypeBuilder<TouchToSkip>& type) {
    type.Name("TQ_SnowboardGame.UI.TouchToSkip").Base<Component>();
    type.Field("targetListener", &TouchToSkip::targetListener);
    type.Field("targetMessage", &TouchToSkip::targetMessage);
}

void TouchToSkip::Tick() {
    const LegacyInput::TQInput_Old* hub = LegacyInput::TQInput_Old::Instance();
    if (!Input::Touches().empty() || Input::AnyHeld() || (hub && hub->AnyKey()))
        Skip();
}

void TouchToSkip::Skip() {
    if (targetListener)
        targetListener->Send(targetMessage);
}

} // namespace TQ_SnowboardGame::UI
