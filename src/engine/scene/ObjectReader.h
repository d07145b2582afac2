#pragma once

#include "engine/scene/Component.h"

/// Makes sleeping objects from an expanded description, in two steps so that fields can refer to any of them. Both
/// steps throw ContentError, and then leave nothing behind.
class ObjectReader {
public:
    enum class Purpose { Scene, Template };

    /// Makes the objects and their components. The description must outlive the reader.
    ObjectReader(const Json& description, Purpose purpose);

    SceneObject& Root() const { return *m_root; }
    /// Sets the components' fields. References may also lead into `futureParent` and its surroundings.
    SceneObject& Finish(SceneObject* futureParent);

private:
    struct UnreadComponent {
        Component* component;
        const Json* fields;
    };

    void ReadObject(SceneObject& object, const Json& description);
    void ReadProperty(SceneObject& object, const std::string& key, const Json& value);
    void ReadChild(SceneObject& parent, const Json& description);
    void ReadComponent(SceneObject& object, std::string_view key, const Json& fields);
    void ReadFields(Component& component, const Json& fields) const;
    SceneObject* Resolve(SceneObject& from, std::string_view path) const;

    Purpose m_purpose;
    SceneObject* m_root;
    SceneObject* m_futureParent = nullptr;
    std::vector<UnreadComponent> m_unread;
};
