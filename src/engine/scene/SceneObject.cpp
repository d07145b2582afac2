/*
 * Keeps the tree of scene objects: links, activity, components, cloning and requests for
 * destruction. The world owns the objects, and parents and children hold plain pointers to each
 * other. Activity changes in two passes: UpdateActiveFlags settles the flags down the tree and
 * lists the components of each object that switched, then RefreshAll lets those components react.
 * SetActive, SetParent and both forms of Clone end in that sequence, so linking and copying alone
 * wake nothing.
 */
#include "engine/scene/SceneObject.h"

#include <memory_resource>
#include <unordered_map>

#include "engine/scene/World.h"

namespace {

Routine DestroyAfter(SceneObject* object, float seconds) {
    co_await Wait::Seconds(seconds);
    object->Destroy();
}

} // namespace

SceneObject::SceneObject(std::string name) : m_name(std::move(name)) {}

// Defined here because destroying the component pointers needs the full Component type, which the
// header only declares.
SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    // A nameless ancestor ends the path, along with everything above it: "Flag" under a nameless
    // root is just "Flag", without a leading slash.
    return m_parent && !m_parent->m_name.empty() ? m_parent->Path() + "/" + m_name : m_name;
}

void SceneObject::SetLayerRecursively(int layer) {
    m_layer = layer;
    for (SceneObject* child : m_children)
        child->SetLayerRecursively(layer);
}

// Activity

void SceneObject::SetActive(bool active) {
    if (std::exchange(m_activeSelf, active) != active)
        RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // Every flag is settled before the first callback, which may look at any part of the tree.
    std::vector<Handle<Component>> switched;
    UpdateActiveFlags(switched);
    RefreshAll(switched);
}

void SceneObject::UpdateActiveFlags(std::vector<Handle<Component>>& switched) {
    const bool active = m_activeSelf && !m_isTemplate && !m_dying && (!m_parent || m_parent->m_activeInHierarchy);
    // Children depend on this object only through this flag, so the descent can stop when it stays
    // the same. Activating a child of an inactive parent therefore lists nothing.
    if (std::exchange(m_activeInHierarchy, active) == active)
        return;
    for (const auto& component : m_components)
        switched.emplace_back(component.get());
    for (SceneObject* child : m_children)
        child->UpdateActiveFlags(switched);
}

void SceneObject::RefreshAll(const std::vector<Handle<Component>>& switched) {
    // Each handle is looked up only when its turn comes, so a component that an earlier callback
    // destroyed is skipped.
    for (Component* component : switched) {
        if (component)
            component->Refresh();
    }
}

// Hierarchy

SceneObject& SceneObject::Root() {
    return m_parent ? m_parent->Root() : *this;
}

// The object must not be in a list already, or it would end up in two; SetParent calls Unlink
// first. It becomes the last of its new siblings.
void SceneObject::Link(SceneObject* parent) {
    m_parent = parent;
    (parent ? parent->m_children : World::Get().Roots()).push_back(this);
    m_transform.Invalidate();
}

void SceneObject::Unlink() {
    std::erase(m_parent ? m_parent->m_children : World::Get().Roots(), this);
    m_parent = nullptr;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == m_parent || m_dying)
        return;
    if (parent && (parent->IsUnder(*this) || parent->m_dying)) {
        Log::Error("\"{}\" cannot become a child of \"{}\"", Path(), parent->Path());
        return;
    }
    // The world pose has to be taken while the old parent is still linked.
    const Transform::Placement before = m_transform.Placed();
    // Only a root's flag counts. An object leaving a kept hierarchy to become a root takes the
    // flag along, while one that gets a parent drops it and follows its new root. Root() must be
    // asked before Unlink.
    m_kept = Root().m_kept && !parent;
    Unlink();
    Link(parent);
    if (keepWorldPose) {
        m_transform.SetPose(before.matrix[3], before.rotation);
        // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. A parent scale of 0
        // gives infinity or NaN, and then the local scale is left alone.
        const Vector3 scale = before.scale / (parent ? parent->m_transform.Scale() : kOne);
        if (IsFinite(scale))
            m_transform.SetLocalScale(scale);
    }
    RefreshActivity();
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsUnder(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const auto follow = [&](const SceneObject* next) {
        return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1))
                                                       : const_cast<SceneObject*>(next);
    };
    if (step == "." || step == "..")
        return follow(step == "." ? this : m_parent);
    // Siblings may share a name, so each match is tried until one leads through the rest of the
    // path. With two children "A", "A/B" finds the B under the second if the first has none.
    for (const SceneObject* child : m_children) {
        if (SceneObject* found = child->m_name == step ? follow(child) : nullptr)
            return found;
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (SceneObject* child : m_children) {
        // A match deep under an early child comes before a direct child further along the list.
        if (SceneObject* found = child->m_name == name ? child : child->FindDescendant(name))
            return found;
    }
    return nullptr;
}

void SceneObject::CollectTree(std::vector<SceneObject*>& objects) {
    objects.push_back(this);
    for (SceneObject* child : m_children)
        child->CollectTree(objects);
}

// Components

Component& SceneObject::Attach(std::unique_ptr<Component> component, const Type& type) {
    component->m_object = this;
    component->m_type = &type;
    return *m_components.emplace_back(std::move(component));
}

Component& SceneObject::Attach(const Type& type) {
    std::unique_ptr<Object> made = type.Create();
    // Tested while `made` still owns the object, so a wrong type is freed by the throw. A null
    // from Create fails the cast as well.
    if (!dynamic_cast<Component*>(made.get()))
        throw ContentError(fmt::format("{} is not a component that can be added", type.Name()));
    return Attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())), type);
}

void SceneObject::Wake(Component& component) {
    component.Refresh();
}

Component& SceneObject::AddComponent(const Type& type) {
    Component& component = Attach(type);
    Wake(component);
    return component;
}

void SceneObject::ForEachComponent(const std::function<void(Component&)>& visit) {
    // A copy of the list, on the stack for all but the most crowded objects.
    std::array<std::byte, 64 * sizeof(Component*)> buffer;
    std::pmr::monotonic_buffer_resource memory(buffer.data(), buffer.size());
    // Visits may add components, which can move the original list; those added are not visited
    // this time. The copy holds plain pointers, so a destroyed component's memory must last until
    // the loop ends for IsAlive to be asked.
    std::pmr::vector<Component*> components(m_components.size(), &memory);
    std::ranges::transform(m_components, components.begin(), &std::unique_ptr<Component>::get);

    for (Component* component : components) {
        try {
            if (component->IsAlive())
                visit(*component);
        } catch (...) {
            // Caught for each component separately, so one that fails does not keep the rest from
            // their visit.
            component->ReportFailure();
        }
    }
}

void SceneObject::ForEachActiveComponent(const std::function<void(Component&)>& visit) {
    ForEachComponent([&visit](Component& component) {
        if (component.IsActive())
            visit(component);
    });
}

void SceneObject::Send(std::string_view method, const std::any& argument) {
    // Activity is checked once, so a method that deactivates the object does not stop the calls to
    // its remaining components.
    if (m_activeInHierarchy)
        ForEachComponent([&method, &argument](Component& component) { component.Call(method, argument); });
}

void SceneObject::Broadcast(std::string_view method, const std::any& argument) {
    std::vector<SceneObject*> tree;
    // The tree is listed before the first call, so children added by a callback are not reached.
    // Send checks each member's activity when its turn comes.
    CollectTree(tree);
    for (SceneObject* member : tree)
        member->Send(method, argument);
}

// Cloning and destruction

SceneObject& SceneObject::CloneAsleep(SceneObject* parent) const {
    std::vector<SceneObject*> originals;
    // Lists parents before their children, so a parent's copy exists when a child looks it up. The
    // list is complete before any copy is linked, so cloning to a place inside the original does
    // not copy the copies.
    const_cast<SceneObject*>(this)->CollectTree(originals);

    std::unordered_map<const Object*, Object*> copies;
    for (const SceneObject* original : originals) {
        SceneObject& copy = World::Get().NewObject(original->m_name);
        copies[original] = &copy;
        const bool inside = original != this;
        auto* const copyParent = inside ? static_cast<SceneObject*>(copies[original->m_parent]) : parent;
        copy.m_tag = original->m_tag;
        copy.m_layer = original->m_layer;
        copy.m_activeSelf = original->m_activeSelf;
        // The copy of a template lives, but a template inside what is copied stays one.
        copy.m_markedTemplate = inside && original->m_markedTemplate;
        // Worked out anew from the copied parent: an ordinary part of a template becomes live with
        // its clone, while a marked part and what lies below it stay templates.
        copy.m_isTemplate = inside && (copy.m_markedTemplate || copyParent->m_isTemplate);
        copy.m_transform.SetLocalPose(original->m_transform.LocalPosition(), original->m_transform.LocalRotation());
        copy.m_transform.SetLocalScale(original->m_transform.LocalScale());
        copy.Link(copyParent);
        for (const auto& component : original->m_components)
            copies[component.get()] = &copy.Attach(component->GetType());
    }

    const std::function<void(ObjectId&)> remap = [&copies](ObjectId& id) {
        // If a flag's component refers to the flag's own pole, the clone's component gets the
        // copied pole. Ids that lead outside the original, or to nothing, are not in the map and
        // stay as they are.
        if (const auto inside = copies.find(Object::Find(id)); inside != copies.end())
            id = inside->second->Id();
    };
    // A second pass, because a field may refer to an object or component that comes later in the
    // list.
    for (const SceneObject* original : originals) {
        for (const auto& component : original->m_components) {
            const RecordRef copy = static_cast<Component*>(copies[component.get()])->Record();
            CopyFields(*copy.type, copy.data, component->Record().data, remap);
        }
    }

    auto& clone = *static_cast<SceneObject*>(copies[this]);
    clone.m_name += "(Clone)";
    return clone;
}

SceneObject& SceneObject::Clone(SceneObject* parent) const {
    SceneObject& clone = CloneAsleep(parent);
    clone.RefreshActivity();
    return clone;
}

SceneObject& SceneObject::Clone(Vector3 position, Quaternion rotation, SceneObject* parent) const {
    SceneObject& clone = CloneAsleep(parent);
    // Placed before it wakes, so the first callbacks already see the final pose.
    clone.m_transform.SetPose(position, rotation);
    clone.RefreshActivity();
    return clone;
}

void SceneObject::Destroy(float afterSeconds) {
    // The coroutine takes its arguments by value, so they are still there when it resumes long
    // after this call.
    if (afterSeconds > 0.0f)
        World::Get().Tasks().Start(*this, Scheduler::Kind::Call, DestroyAfter(this, afterSeconds));
    else
        World::Get().DestroyLater(*this);
}

void SceneObject::DestroyNow() {
    World::Get().DestroyNow(*this);
}

void SceneObject::KeepAcrossScenes() {
    Root().m_kept = true;
}
