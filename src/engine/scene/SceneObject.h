#pragma once

#include <any>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"

class Component;

/// A node of the scene, made with Scenes::Create or cloned from a template. The scene owns it: hold it by Handle.
class SceneObject final : public Object {
public:
    ~SceneObject() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    void SetLayerRecursively(int layer);

    Transform& GetTransform() { return m_transform; }
    const Transform& GetTransform() const { return m_transform; }

    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    /// Runs the callbacks of everything that this switches, inside the call.
    void SetActive(bool active);
    /// A template, or a part of one, never becomes active; it can be searched and cloned.
    bool IsTemplate() const { return m_isTemplate; }

    SceneObject* Parent() const { return m_parent; }
    SceneObject& Root();
    /// Copy the list before a loop that adds, moves or immediately destroys children.
    const std::vector<SceneObject*>& Children() const { return m_children; }
    /// Null makes it a root. Without `keepWorldPose` the local pose is kept instead.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    /// True for the object itself too.
    bool IsUnder(const SceneObject& ancestor) const;
    /// A child by name or by a path such as "BUTTONS/BTN_BACK", active or not.
    SceneObject* Find(std::string_view path) const;
    /// The first descendant of that name, depth first.
    SceneObject* FindDescendant(std::string_view name) const;

    /// On an active object this runs OnCreate and OnActivate inside the call.
    template <class T>
    T& AddComponent() {
        return AddComponent<T>([](T&) {});
    }
    /// `configure` sets the component up before its OnCreate.
    template <class T, class Configure>
    T& AddComponent(Configure&& configure) {
        T& component = static_cast<T&>(Attach(std::make_unique<T>(), TypeOf<T>()));
        configure(component);
        Wake(component);
        return component;
    }
    /// Throws ContentError when the type is not a component that can be made.
    Component& AddComponent(const Type& type);

    /// In the order added. Use ForEachActiveComponent to call into them.
    std::span<const std::unique_ptr<Component>> Components() const { return m_components; }

    /// `T` may be any class or interface that a component derives from.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_components) {
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found, false, false);
        return found;
    }
    /// The searches of children and parents begin with the object itself.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = GetComponent<T>();
        for (auto child = m_children.begin(); !found && child != m_children.end(); ++child) {
            if (Searches(**child, includeInactive))
                found = (*child)->GetComponentInChildren<T>(includeInactive);
        }
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Collect(found, true, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !m_parent ? found : m_parent->GetComponentInParent<T>();
    }

    /// Logs what `visit` throws, and bears whatever it adds or destroys.
    void ForEachActiveComponent(const std::function<void(Component&)>& visit);
    /// Calls the described method on every component that has it, enabled or not, if the object is active.
    void Send(std::string_view method, const std::any& argument = {});
    /// The same for this object and all its active descendants.
    void Broadcast(std::string_view method, const std::any& argument = {});

    /// A deep copy named with "(Clone)" after it, in which references inside the original lead inside the copy. Only
    /// described fields are copied. The copy keeps the original's local pose.
    SceneObject& Clone(SceneObject* parent = nullptr) const;
    /// The same, at a pose in the world.
    SceneObject& Clone(Vector3 position, Quaternion rotation, SceneObject* parent = nullptr) const;

    /// With its children, at the end of the frame or after that much game time.
    void Destroy(float afterSeconds = 0.0f);
    void DestroyNow();
    /// Lets the hierarchy that this object is in survive scene loads.
    void KeepAcrossScenes();

private:
    friend class Component;
    friend class World;
    friend class ObjectReader;

    explicit SceneObject(std::string name);

    Component& Attach(std::unique_ptr<Component> component, const Type& type);
    Component& Attach(const Type& type);
    static void Wake(Component& component);
    SceneObject& CloneAsleep(SceneObject* parent) const;
    void Link(SceneObject* parent);
    void Unlink();
    void RefreshActivity();
    void UpdateActiveFlags(std::vector<Handle<Component>>& switched);
    static void RefreshAll(const std::vector<Handle<Component>>& switched);
    void ForEachComponent(const std::function<void(Component&)>& visit);
    void CollectTree(std::vector<SceneObject*>& objects);

    /// Searches pass over inactive children unless told not to, and over a template in the scene too, though not over
    /// the parts of one searched from within.
    bool Searches(const SceneObject& child, bool includeInactive) const {
        return includeInactive || (child.m_activeSelf && (m_isTemplate || !child.m_isTemplate));
    }
    template <class T>
    void Collect(std::vector<T*>& found, bool descend, bool includeInactive) const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        }
        for (const SceneObject* child : m_children) {
            if (descend && Searches(*child, includeInactive))
                child->Collect(found, true, includeInactive);
        }
    }

    std::string m_name;
    std::string m_tag;
    Transform m_transform{*this};
    SceneObject* m_parent = nullptr;
    std::vector<SceneObject*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    std::size_t m_place = 0; ///< among the objects that the world owns
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_isTemplate = false;     ///< marked as one, inside one, or a template resource
    bool m_markedTemplate = false; ///< marked "template" where it was described, which its copies keep
    bool m_kept = false;
    bool m_dying = false;
};
