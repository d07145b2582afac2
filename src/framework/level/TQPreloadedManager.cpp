#include "framework/level/TQPreloadedManager.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Scenes.h"
#include "framework/session/TQGame.h"
#include "framework/session/TQWorldInfo.h"

namespace TQ_GameplayFramework {

namespace {

/// Components that would act or be pressed. They go by name because some belong to the interface layers.
constexpr std::string_view kStrippedComponents[] = {
    "Hider", "AutoShake", "GuiButton", "TQTextController", "GuiText", "TQParticleSystemHandler",
};

void CleanObjectComponent(const SceneObject& object, std::string_view typeName) {
    const Type* type = Type::Find(typeName);
    for (Component* component : object.GetComponents<Component>()) {
        if (type && component->GetType().IsA(*type))
            component->DestroyNow();
    }
}

} // namespace

void TQPreloadedManager::Describe(TypeBuilder<TQPreloadedManager>& type) {
    type.Name("TQ_GameplayFramework.TQPreloadedManager").Base<Component>();
}

TQPreloadedManager& TQPreloadedManager::GetInstance() {
    if (auto* found = Scenes::FindComponent<TQPreloadedManager>())
        return *found;
    return Scenes::Create("TQPreloadedManager").AddComponent<TQPreloadedManager>();
}

void TQPreloadedManager::AddPreloadedObject(const SceneObject& original) {
    m_isCloning = true;
    SceneObject& copy = original.Clone(c_v3VeryFarPosition, kIdentity, &GetObject());
    m_isCloning = false;

    copy.SetName("preloaded_" + original.Name());
    for (const std::string_view typeName : kStrippedComponents)
        CleanObjectComponent(copy, typeName);
    for (SceneObject* child : copy.Children())
        child->Destroy();
    m_arPreloadedObjects.emplace_back(&copy);
}

void TQPreloadedManager::PreloadObjects() {
    for (const SceneObject* copy : m_arPreloadedObjects) {
        if (copy)
            PreloadObject(*copy);
    }
    Clean();
}

void TQPreloadedManager::PreloadObject(const SceneObject& preloadedObject) {
    if (ClipPlayer* animation = preloadedObject.GetComponent<ClipPlayer>()) {
        for (const AnimationClip& clip : animation->Clips())
            animation->Play(clip.name);
    }
}

void TQPreloadedManager::Clean() {
    for (SceneObject* copy : m_arPreloadedObjects) {
        if (copy)
            copy->Destroy();
    }
    m_arPreloadedObjects.clear();
}

void TQPreloadedObject::Describe(TypeBuilder<TQPreloadedObject>& type) {
    type.Name("TQ_GameplayFramework.TQPreloadedObject").Base<Component>();
}

void TQPreloadedObject::OnCreate() {
    const TQWorldInfo* world = TQWorldInfo::Instance();
    const TQGame* game = world ? world->ActiveGame() : nullptr;
    if (!game || game->IsReplay())
        return;
    if (TQPreloadedManager& manager = TQPreloadedManager::GetInstance(); !manager.IsCloning())
        manager.AddPreloadedObject(GetObject());
}

} // namespace TQ_GameplayFramework
