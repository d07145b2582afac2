/*
 * Owns the scene objects, caches templates by path and keeps track of which components are active
 * and which have yet to begin. Destruction goes in stages: a tree is marked as dying, its
 * components get their last callbacks while all of it is still reachable, and then it is retired
 * and moved to m_buried. DestroyDoomed later frees that memory, after sweeping the scheduler.
 */
#include "engine/scene/World.h"

#include "engine/scene/ObjectBuilders.h"
#include "engine/scene/ObjectReader.h"

World::World(std::function<void()> onSceneCleared)
    : m_listeners{{{Component::kPhysicsTick, &Component::PhysicsTick},
                   {Component::kTick, &Component::Tick},
                   {Component::kLateTick, &Component::LateTick},
                   {Component::kDebugGui, &Component::OnDebugGui},
                   {Component::kDrawDebug, &Component::OnDrawDebug}}},
      m_onSceneCleared(std::move(onSceneCleared)) {
    s_instance = this;
}

World::~World() {
    // If a background thread is still preparing a scene, this waits for it, as a future from
    // std::async does when destroyed.
    m_pendingLoad.reset();
    // Tests afresh each round, so objects made by last callbacks are taken too. The instance
    // pointer is cleared only afterwards, since callbacks and destructors may still call Get.
    while (!m_objects.empty())
        DestroyNow(m_objects.back()->Root());
    DestroyDoomed();
    s_instance = nullptr;
}

SceneObject& World::NewObject(std::string name) {
    SceneObject& object = *m_objects.emplace_back(new SceneObject(std::move(name)));
    // The index in m_objects, which lets Bury take the object out without a search.
    object.m_place = m_objects.size() - 1;
    return object;
}

void World::Place(SceneObject& object, SceneObject* parent) {
    object.Link(parent);
    object.RefreshActivity();
}

SceneObject* World::Template(std::string_view path) {
    // The cache holds handles, so a template that has been destroyed reads as empty and is built
    // again.
    if (const auto known = m_templates.find(path); known != m_templates.end() && known->second)
        return known->second;
    if (!Resources::HasJson(path))
        return nullptr;

    Json file = Resources::ReadJson(path);
    return AtPlace(std::string(path) + ".json", [&] {
        // "Prefabs/Flag" gives "Flag". Without a slash, npos + 1 wraps to 0 and the whole path is
        // the name.
        if (!file.Find("name"))
            file["name"] = path.substr(path.find_last_of('/') + 1);
        const Json description = ObjectBuilders::Expand(std::move(file));
        ObjectReader reader(description, ObjectReader::Purpose::Template);
        // Known before its fields are read, since they may lead back to this template.
        m_templates[std::string(path)] = &reader.Root();
        return &reader.Finish(nullptr);
    });
}

void World::OnActivated(Component& component) {
    for (CallbackList& list : m_listeners)
        list.Add(component);
    // A component switched off and on again before its turn is queued twice; BeginNewComponents
    // lets only the first entry through.
    if (!component.m_begun)
        m_toBegin.emplace_back(&component);
}

void World::OnDeactivated(Component& component) {
    for (CallbackList& list : m_listeners)
        list.Remove(component);
}

void World::BeginNewComponents() {
    // The size is read each time because OnBegin may activate more components, which then begin in
    // this same pass.
    for (std::size_t index = 0; index < m_toBegin.size(); ++index) {
        Component* component = m_toBegin[index];
        // The handle is empty if the component has been destroyed. An inactive one leaves the
        // queue with m_begun still false, so its next activation queues it again.
        if (component && component->m_active && !std::exchange(component->m_begun, true))
            component->Invoke(&Component::OnBegin);
    }
    m_toBegin.clear();
}

void World::ForEachActiveComponent(const std::function<void(Component&)>& visit) {
    // Collected beforehand, so that `visit` may change the hierarchy without upsetting the walk.
    std::vector<SceneObject*> objects;
    for (SceneObject* root : m_roots)
        root->CollectTree(objects);
    for (SceneObject* object : objects)
        object->ForEachActiveComponent(visit);
}

void World::WindDown(Component& component) {
    // Makes the last callbacks happen once, even if they destroy the component or its object
    // again.
    if (std::exchange(component.m_dying, true))
        return;
    component.Deactivate();
    if (component.m_created)
        component.Invoke(&Component::OnRemoved);
}

void World::DestroyNow(Component& component) {
    if (component.m_dying)
        return;
    WindDown(component);
    if (!component.IsAlive())
        return; // its last callbacks destroyed the whole object
    component.Retire();

    auto& siblings = component.GetObject().m_components;
    // Looked up only now, because the callbacks may have added or removed siblings.
    const auto owned = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    m_buried.push_back(std::move(*owned));
    siblings.erase(owned);
}

void World::DestroyNow(SceneObject& object) {
    if (object.m_dying)
        return;
    std::vector<SceneObject*> tree;
    object.CollectTree(tree);
    // All are marked before any callback runs, so a callback that destroys a member of this tree
    // returns at once. Destroying an ancestor still works, which is why IsAlive is asked below.
    for (SceneObject* member : tree) {
        member->m_dying = true;
        member->m_activeInHierarchy = false;
    }
    // Everything in the tree can still be reached while any part of it says goodbye.
    for (SceneObject* member : tree)
        member->ForEachComponent(WindDown);

    if (!object.IsAlive())
        return; // those callbacks destroyed an ancestor
    object.Unlink();
    Bury(object);
}

void World::Bury(SceneObject& object) {
    // The child lists are left as they are; DestroyDoomed reads them again. No callbacks run here,
    // so WindDown has to come first where they are wanted.
    for (SceneObject* child : object.m_children)
        Bury(*child);
    for (const auto& component : object.m_components)
        component->Retire();
    object.m_dying = true;
    object.Retire();

    // The last object takes the freed slot: of five, burying number 1 moves number 4 there and
    // sets its m_place to 1. The order of m_objects therefore means nothing.
    std::swap(m_objects[object.m_place], m_objects.back());
    m_objects[object.m_place]->m_place = object.m_place;
    m_buried.push_back(std::move(m_objects.back()));
    m_objects.pop_back();
}

void World::DestroyDoomed() {
    // Callbacks may call DestroyLater, and what they add is handled in this pass. Entries
    // destroyed along with an earlier one have become null and are skipped.
    for (std::size_t index = 0; index < m_doomed.size(); ++index) {
        Object* doomed = m_doomed[index];
        if (auto* component = dynamic_cast<Component*>(doomed))
            DestroyNow(*component);
        else if (doomed)
            DestroyNow(*static_cast<SceneObject*>(doomed));
    }
    m_doomed.clear();

    // A callback that destroyed its own object may have gone on to give it children, which never woke.
    for (std::size_t index = 0; index < m_buried.size(); ++index) {
        // Bury appends to m_buried, hence the index instead of iterators.
        if (const auto* object = dynamic_cast<const SceneObject*>(m_buried[index].get())) {
            for (SceneObject* child : object->m_children) {
                if (child->IsAlive())
                    Bury(*child);
            }
        }
    }

    // Routines go first: their locals may point into the objects.
    m_scheduler.Sweep();
    while (!m_buried.empty()) {
        // Taken off the list before it is freed, so the list is in order if a destructor adds to
        // it.
        const std::unique_ptr<Object> last = std::move(m_buried.back());
        m_buried.pop_back();
    }
}

void World::DestroyAll(bool includeKept) {
    // Last callbacks may make new objects, which must not slip into the next scene. Some could go on doing so for ever.
    constexpr int kPasses = 4;
    for (int pass = 0; pass < kPasses; ++pass) {
        // Works on a copy because DestroyNow changes m_roots. A root that an earlier callback
        // destroyed can still be read, as its memory stays in m_buried until DestroyDoomed.
        for (SceneObject* root : std::vector(m_roots)) {
            if (!root->m_parent && (includeKept || !root->m_kept))
                DestroyNow(*root);
        }
    }
    DestroyDoomed();
}
