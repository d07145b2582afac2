#pragma once

#include "engine/scene/Component.h"

namespace TQ_SnowboardGame::UI {

/// Shows the one of its children "KEYS", "PAD" and "TOUCH" that suits the device used last. Any of them may be missing.
class DeviceHint : public Component {
public:
    static void Describe(TypeBuilder<DeviceHint>& type) {
        type.Name("TQ_SnowboardGame.UI.DeviceHint").Base<Component>();
    }

    void OnActivate() override { LateTick(); }
    void LateTick() override;
};

} // namespace TQ_SnowboardGame::UI
