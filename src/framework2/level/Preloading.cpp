/*
 * Registers marked objects with a manager that is looked up in the scene and created if absent.
 * TQPreloadedObject does so from OnCreate, and only when the world has an active game that is not
 * a replay.
 */
#include "framework2/level/Preloading.h"

#include "engine/scene/Scenes.h"
#include "framework2/session/TQGame.h"
#include "framework2/session/TQWorldInfo.h"

namespace TQGameplay {

void TQPreloadedManager::Describe(TypeBuilder<TQPreloadedManager>& type) {
    type.Name("TQGameplay.TQPreloadedManager").Base<Component>();
}

TQPreloadedManager::TQPreloadedManager()
    : PreloadedCopies(c_v3VeryFarPosition,
                      {"Hider", "GuiButton", "GuiText", "TQGameplay.AnimationComponent.TQParticleSystemHandler"}) {}

TQPreloadedManager& TQPreloadedManager::GetInstance() {
    auto* found = Scenes::FindComponent<TQPreloadedManager>();
    return found ? *found : Scenes::Create("TQPreloadedManager").AddComponent<TQPreloadedManager>();
}

void TQPreloadedObject::Describe(TypeBuilder<TQPreloadedObject>& type) {
    type.Name("TQGameplay.TQPreloadedObject").Base<Component>();
}

void TQPreloadedObject::OnCreate() {
    TQPreloadedManager& manager = TQPreloadedManager::GetInstance();
    // Objects created while the manager is cloning find no world here, so copies that carry this
    // marker are not registered in turn.
    const TQWorldInfo* world = manager.IsCloning() ? nullptr : TQWorldInfo::Instance();
    if (world && world->ActiveGame() && !world->ActiveGame()->isReplay)
        manager.AddPreloadedObject(GetObject());
}

} // namespace TQGameplay
