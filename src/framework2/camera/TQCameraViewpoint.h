#pragma once

#include "framework/camera/ViewSource.h"
#include "framework2/session/TQFrameworkBehaviour.h"

namespace TQGameplay {

class TQCameraManager;

/// A view that camera managers can look through. It never draws by itself: a camera on its object is switched off.
class TQCameraViewpoint : public TQFrameworkBehaviour, public Shared::ViewSource<TQCameraManager> {
public:
    static void Describe(TypeBuilder<TQCameraViewpoint>& type);

    void OnBegin() override;
    void LateTick() override;
};

} // namespace TQGameplay
