#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace TQ_GameplayFramework {

/// Keeps stripped copies of objects far out of sight, so that their assets stay loaded for as long as the level lasts.
class PreloadedCopies : public Component {
public:
    /// Plays each of the object's clips once.
    static void PreloadObject(const SceneObject& preloadedObject);

    bool IsCloning() const { return m_isCloning; }
    void AddPreloadedObject(const SceneObject& original);
    /// Warms every copy up, then destroys them.
    void PreloadObjects();
    void Clean();

protected:
    /// The components to strip are those that would act or be pressed. They go by name, because some belong to the
    /// interface layers.
    PreloadedCopies(Vector3 farPosition, std::vector<std::string_view> strippedComponents)
        : m_farPosition(farPosition), m_strippedComponents(std::move(strippedComponents)) {}

private:
    Vector3 m_farPosition;
    std::vector<std::string_view> m_strippedComponents;
    std::vector<Handle<SceneObject>> m_arPreloadedObjects;
    bool m_isCloning = false;
};

} // namespace TQ_GameplayFramework
