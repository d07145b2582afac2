#pragma once

#include "framework/components/TQTimeMachine.h"

namespace TQGameplay::Support {

/// The first framework's recorder of a body's path, drawing only the direction of each velocity.
class TQTimeMachine : public TQ_GameplayFramework::Support::TQTimeMachine {
public:
    static void Describe(TypeBuilder<TQTimeMachine>& type) {
        type.Name("TQGameplay.Support.TQTimeMachine").Base<TQ_GameplayFramework::Support::TQTimeMachine>();
    }

protected:
    Vector3 RayFor(Vector3 velocity) const override { return Normalized(velocity); }
};

} // namespace TQGameplay::Support
