/*
 * This is the front that game code uses: nearly everything is forwarded to the one World, which
 * must exist by then. Create and CreateFromJson build an object asleep and call World::Place last,
 * which links and wakes it. The lookups share Search, which walks down from the roots.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/ObjectBuilders.h"
#include "engine/scene/ObjectReader.h"
#include "engine/scene/World.h"

namespace {

/// Visits the active objects depth first, until `visit` answers true.
bool Search(const std::vector<SceneObject*>& objects, const std::function<bool(SceneObject&)>& visit) {
    // An inactive object hides its whole subtree. A parent is visited before its children.
    return std::ranges::any_of(objects, [&](SceneObject* object) {
        return object->IsActiveInHierarchy() && (visit(*object) || Search(object->Children(), visit));
    });
}

} // namespace

bool Scenes::Exists(std::string_view name) {
    return Resources::HasJson(fmt::format("Scenes/{}", name));
}

const std::string& Scenes::Current() {
    return World::Get().currentScene;
}

void Scenes::Load(std::string_view name) {
    World::Get().RequestScene(name, false);
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name) {
    return World::Get().RequestScene(name, true);
}

bool Scenes::IsLoading() {
    return World::Get().IsLoading();
}

Event<const std::string&>& Scenes::Loaded() {
    return World::Get().sceneLoaded;
}

SceneObject& Scenes::Create(std::string name, SceneObject* parent) {
    SceneObject& object = World::Get().NewObject(std::move(name));
    object.SetLayer(parent ? parent->Layer() : 0);
    World::Get().Place(object, parent);
    return object;
}

SceneObject& Scenes::CreateFromJson(const Json& description, SceneObject* parent) {
    Json expanded = ObjectBuilders::Expand(description);
    // Checked after the expansion, so a layer that the expansion brought in also wins over the
    // parent's.
    if (parent && !expanded.Find("layer"))
        expanded["layer"] = parent->Layer();
    SceneObject& object = ObjectReader(expanded, ObjectReader::Purpose::Scene).Finish(parent);
    World::Get().Place(object, parent);
    return object;
}

SceneObject* Scenes::Template(std::string_view path) {
    SceneObject* found = nullptr;
    // What a broken template throws ends at the guard and leaves `found` null. Spawn asks World
    // directly, so there the exception reaches the caller.
    Log::Guard([&] { found = World::Get().Template(path); });
    return found;
}

SceneObject& Scenes::Spawn(std::string_view path, SceneObject* parent) {
    const SceneObject* found = World::Get().Template(path);
    if (!found)
        throw ContentError(fmt::format("there is no template \"{}\"", path));
    return found->Clone(parent);
}

const std::vector<SceneObject*>& Scenes::Roots() {
    return World::Get().Roots();
}

SceneObject* Scenes::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    SceneObject* found = nullptr;
    const bool success = Search(Roots(), [&](SceneObject& object) {
        if (object.Name() != path.substr(0, slash))
            return false;
        // For "Yard/Gate/Lamp", an object named "Yard" is asked for "Gate/Lamp". If that is
        // missing or inactive, the search goes on to the next "Yard".
        found = slash == std::string_view::npos ? &object : object.Find(path.substr(slash + 1));
        return found && found->IsActiveInHierarchy();
    });
    // `found` may still hold an inactive object from a rejected candidate, so the search result
    // decides.
    return success ? found : nullptr;
}

std::vector<SceneObject*> Scenes::FindWithTag(std::string_view tag) {
    std::vector<SceneObject*> tagged;
    Search(Roots(), [&](SceneObject& object) {
        if (object.Tag() == tag)
            tagged.push_back(&object);
        // Never answering true keeps the search going through all active objects.
        return false;
    });
    return tagged;
}
