#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace TQ_GameplayFramework {

/// Keeps stripped copies of objects far out of sight, so that their assets stay loaded for as long as the level lasts.
class TQPreloadedManager : public Component {
public:
    static constexpr Vector3 c_v3VeryFarPosition{3.4028236e36f};

    static void Describe(TypeBuilder<TQPreloadedManager>& type);

    /// The level's, made on first use.
    static TQPreloadedManager& GetInstance();
    /// Plays each of the object's clips once.
    static void PreloadObject(const SceneObject& preloadedObject);

    bool IsCloning() const { return m_isCloning; }
    void AddPreloadedObject(const SceneObject& original);
    /// Warms every copy up, then destroys them.
    void PreloadObjects();
    void Clean();

private:
    std::vector<Handle<SceneObject>> m_arPreloadedObjects;
    bool m_isCloning = false;
};

/// Marks an object for the manager to copy, when it is created in a live game.
class TQPreloadedObject : public Component {
public:
    static void Describe(TypeBuilder<TQPreloadedObject>& type);

    void OnCreate() override;
};

} // namespace TQ_GameplayFramework
