/*
 * Registers the animation components, Animator and ClipPlayer, with the type system.
 */
#include "engine/animation/Types.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"

void RegisterAnimationTypes() {
    RegisterTypes<Animator, ClipPlayer>();
}
