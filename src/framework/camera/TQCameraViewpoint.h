#pragma once

#include "framework/camera/ViewSource.h"
#include "framework/session/TQFrameworkBehaviour.h"

namespace TQ_GameplayFramework {

class TQCameraManager;

/// A view that camera managers can look through. It never draws by itself: a camera on its object is switched off.
class TQCameraViewpoint : public TQFrameworkBehaviour, public ViewSource<TQCameraManager> {
public:
    static void Describe(TypeBuilder<TQCameraViewpoint>& type);

    void OnBegin() override;
    void LateTick() override;
};

} // namespace TQ_GameplayFramework
