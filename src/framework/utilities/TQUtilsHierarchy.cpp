/*
 * Finds, switches, removes and copies objects in a scene tree. The searches and the bulk switches
 * first flatten the tree into a list through CollectDescendants, then filter that list or act on
 * it. The two loaders at the end clone a template found by its path.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Text.h"
#include "engine/scene/Scenes.h"
#include "framework/utilities/TQUtils.h"

namespace TQPlugin::TQUtils {
namespace {

constexpr Vector3 kOutOfSight{0.0f, 50000.0f, 0.0f};

void CollectDescendants(const SceneObject& parent, bool includeInactive, std::vector<SceneObject*>& found) {
    for (SceneObject* child : parent.Children()) {
        // An inactive child is left out together with everything under it, even objects that are
        // active themselves. Only the child's own switch counts, not the state of its ancestors.
        if (includeInactive || child->IsActiveSelf()) {
            found.push_back(child);
            CollectDescendants(*child, includeInactive, found);
        }
    }
}

} // namespace

std::vector<SceneObject*> GetAllSubObjects(const SceneObject* parent, bool includeInactive) {
    std::vector<SceneObject*> found;
    if (parent)
        CollectDescendants(*parent, includeInactive, found);
    return found;
}

std::vector<SceneObject*> GetChildrenWithKeyword(const SceneObject* parent, std::string_view keyword) {
    // Relies on the default that includes inactive objects, so hidden ones match too.
    std::vector<SceneObject*> found = GetAllSubObjects(parent);
    std::erase_if(found, [keyword](const SceneObject* object) { return !Contains(object->Name(), keyword); });
    return found;
}

SceneObject* FindChildByName(SceneObject* parent, std::string_view childName, bool includeInactive) {
    // This one test covers two cases: a null parent comes back as null, and a parent with the
    // right name comes back without a look at whether it is active.
    if (!parent || parent->Name() == childName)
        return parent;
    const std::vector<SceneObject*> descendants = GetAllSubObjects(parent, includeInactive);
    // Among duplicates the first in depth-first order wins, so a match deep under the first child
    // comes before one that is itself the second child.
    const auto found = std::ranges::find(descendants, childName, &SceneObject::Name);
    return found != descendants.end() ? *found : nullptr;
}

SceneObject* TrySetChildActive(SceneObject* parent, std::string_view childName, bool isActive, bool includeInactive) {
    SceneObject* child = FindChildByName(parent, childName, includeInactive);
    if (child)
        child->SetActive(isActive);
    return child;
}

void SetAllImmediateChildActive(SceneObject* parent, bool isActive, bool includeInactive) {
    // The whole tree is listed, and the test on the parent keeps just the first level.
    for (SceneObject* descendant : GetAllSubObjects(parent, includeInactive)) {
        if (descendant->Parent() == parent)
            descendant->SetActive(isActive);
    }
}

void SetAllChildActive(SceneObject* parent, bool isActive, bool includeInactive) {
    // The list is complete before the first switch. Turning off an object therefore doesn't hide
    // its descendants from this loop, even when inactive ones are excluded.
    for (SceneObject* descendant : GetAllSubObjects(parent, includeInactive))
        descendant->SetActive(isActive);
}

void DestroyAllChildren(SceneObject& parent) {
    for (SceneObject* child : parent.Children())
        child->Destroy();
}

bool IsParentOfChild(const SceneObject& parent, const SceneObject& child) {
    // The first test makes sure that an object never counts as its own parent, whatever IsUnder
    // says of that case.
    return &parent != &child && child.IsUnder(parent);
}

SceneObject* LoadResourceWithParent(std::string_view path, SceneObject& parent) {
    Log::Info("LoadResourceWithParent:{}", parent.Name());
    const SceneObject* original = Scenes::Template(path);
    if (!original) {
        Log::Error("Invalid path for resource:{}", path);
        return nullptr;
    }
    return &original->Clone(&parent);
}

void PrewarmParticlePrefab(std::string_view resourcePath) {
    const SceneObject* original = Scenes::Template(resourcePath);
    if (!original)
        return;
    SceneObject& copy = original->Clone(kOutOfSight, kIdentity);
    // The sources are muted straight after cloning, before the copy is given up.
    for (AudioSource* source : copy.GetComponentsInChildren<AudioSource>(true))
        source->SetVolume(0.0f);
    copy.Destroy();
}

} // namespace TQPlugin::TQUtils
