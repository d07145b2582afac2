#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace TQ_SnowboardGame::LegacyInput {

/// Lets only the first finger through, from the start of its scene on.
class DisableMultitouch : public Component {
public:
    static void Describe(TypeBuilder<DisableMultitouch>& type) {
        type.Name("TQ_SnowboardGame.LegacyInput.DisableMultitouch").Base<Component>();
    }

    void OnBegin() override { Input::SetMultiTouch(false); }
};

} // namespace TQ_SnowboardGame::LegacyInput
