/*
 * Clones objects to a distant position, cuts the clones down and keeps handles to them until they
 * are warmed up or cleaned away. AddPreloadedObject fills the list; PreloadObjects plays the clips
 * of each copy and then empties it through Clean.
 */
#include "framework/level/PreloadedCopies.h"

#include "engine/animation/ClipPlayer.h"

namespace TQ_GameplayFramework {

namespace {

void CleanObjectComponent(const SceneObject& object, std::string_view typeName) {
    const Type* type = Type::Find(typeName);
    for (Component* component : object.GetComponents<Component>()) {
        // A name with no registered type strips nothing, while a known one also takes the
        // components derived from it.
        if (type && component->GetType().IsA(*type))
            component->DestroyNow();
    }
}

} // namespace

void PreloadedCopies::AddPreloadedObject(const SceneObject& original) {
    // The flag is up only during Clone, so code that runs as part of the cloning can ask
    // IsCloning.
    m_isCloning = true;
    SceneObject& copy = original.Clone(m_farPosition, kIdentity, &GetObject());
    m_isCloning = false;

    copy.SetName("preloaded_" + original.Name());
    for (const std::string_view typeName : m_strippedComponents)
        CleanObjectComponent(copy, typeName);
    // The children go whole, so their components need no stripping of their own.
    for (SceneObject* child : copy.Children())
        child->Destroy();
    m_arPreloadedObjects.emplace_back(&copy);
}

void PreloadedCopies::PreloadObjects() {
    for (const SceneObject* copy : m_arPreloadedObjects) {
        if (copy)
            PreloadObject(*copy);
    }
    Clean();
}

void PreloadedCopies::PreloadObject(const SceneObject& preloadedObject) {
    if (ClipPlayer* animation = preloadedObject.GetComponent<ClipPlayer>()) {
        for (const AnimationClip& clip : animation->Clips())
            animation->Play(clip.name);
    }
}

void PreloadedCopies::Clean() {
    for (SceneObject* copy : m_arPreloadedObjects) {
        // A copy may have been destroyed elsewhere, which leaves an empty handle in the list.
        if (copy)
            copy->Destroy();
    }
    m_arPreloadedObjects.clear();
}

} // namespace TQ_GameplayFramework
