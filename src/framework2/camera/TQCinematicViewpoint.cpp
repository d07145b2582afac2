/*
 * Drives a shot from the ClipPlayer on the same object. The player is looked up anew in each call,
 * so an object without one counts as not moving, and starting or stopping it does nothing.
 */
#include "framework2/camera/TQCinematicViewpoint.h"

#include "engine/animation/ClipPlayer.h"

namespace TQGameplay {

void TQCinematicViewpoint::Describe(TypeBuilder<TQCinematicViewpoint>& type) {
    type.Name("TQGameplay.TQCinematicViewpoint").Base<CinematicShot>();
}

void TQCinematicViewpoint::StartMotion() {
    if (ClipPlayer* animation = GetComponent<ClipPlayer>())
        animation->Play();
}

bool TQCinematicViewpoint::IsMoving() const {
    const ClipPlayer* animation = GetComponent<ClipPlayer>();
    return animation && animation->IsPlaying();
}

void TQCinematicViewpoint::OnBecomeInactive() {
    if (ClipPlayer* animation = GetComponent<ClipPlayer>())
        animation->Stop();
}

} // namespace TQGameplay
