/*
 * Registers marked objects with a manager that is found in the scene or made when first needed. An
 * object registers itself on creation, provided that a game is active and is not a replay.
 */
#include "framework/level/TQPreloadedManager.h"

#include "engine/scene/Scenes.h"
#include "framework/session/TQGame.h"
#include "framework/session/TQWorldInfo.h"

namespace TQ_GameplayFramework {

void TQPreloadedManager::Describe(TypeBuilder<TQPreloadedManager>& type) {
    type.Name("TQ_GameplayFramework.TQPreloadedManager").Base<Component>();
}

TQPreloadedManager::TQPreloadedManager()
    : PreloadedCopies(c_v3VeryFarPosition,
                      {"Hider", "AutoShake", "GuiButton", "TQTextController", "GuiText", "TQParticleSystemHandler"}) {}

TQPreloadedManager& TQPreloadedManager::GetInstance() {
    // The search runs on each call and no pointer is kept, so a manager that went away with its
    // scene is simply replaced.
    if (auto* found = Scenes::FindComponent<TQPreloadedManager>())
        return *found;
    return Scenes::Create("TQPreloadedManager").AddComponent<TQPreloadedManager>();
}

void TQPreloadedObject::Describe(TypeBuilder<TQPreloadedObject>& type) {
    type.Name("TQ_GameplayFramework.TQPreloadedObject").Base<Component>();
}

void TQPreloadedObject::OnCreate() {
    const TQWorldInfo* world = TQWorldInfo::Instance();
    const TQGame* game = world ? world->ActiveGame() : nullptr;
    if (!game || game->IsReplay())
        return;
    // A copy of a marked object carries the same component. Without this check it would register
    // itself in turn while the manager is cloning.
    if (TQPreloadedManager& manager = TQPreloadedManager::GetInstance(); !manager.IsCloning())
        manager.AddPreloadedObject(GetObject());
}

} // namespace TQ_GameplayFramework
