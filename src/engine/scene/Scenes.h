#pragma once

// Scenes and templates are JSON. A scene, content/Scenes/NAME.json, is an object description whose children become the
// roots. A template, at any resource path, describes one object:
//
//     {
//       "extends": "Prefabs/Banner",       // start from that template; what follows changes it
//       "name": "Finish", "tag": "gate", "layer": "Default", "active": true,
//       "template": false,                 // true: it and its children stay inert, to be cloned, in a scene too
//       "position": [0, 2, 0], "rotation": [0, 90, 0], "scale": 1.5,
//       "components": {
//         "BannerSway": {"amplitude": 8, "wind": "Weather/Wind", "enabled": false},
//         "BoxCollider#2": {},             // a second component of one type
//         "Rope as Chain": {},             // an inherited component, fields and all, becomes a derived class
//         "Flag": null                     // drops an inherited component
//       },
//       "children": [
//         {"name": "Pole", "scale": 2},    // changes the inherited child of that name, or adds one
//         {"name": "Pole/Tip", "scale": 3},// changes one further down
//         {"name": "Rope", "remove": true}
//       ]
//     }
//
// A child is on its parent's layer unless it says otherwise. "build" works like "extends": see ObjectBuilders.h.
//
// A Handle field is a text. "." is the object itself and ".." its parent. Any other path starts at the nearest object
// with its first name: among the object's descendants, then its parent's, and so on outwards. "@Prefabs/Flag" is a
// template. A handle to a component takes the first one of its type on the object named.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

/// The progress of a load in the background.
struct SceneLoad {
    bool done = false; ///< also after a failure, which is logged and leaves the current scene in place
    float progress = 0.0f;
    bool allowActivation = true; ///< while false, the prepared scene waits
};

namespace Scenes {

bool Exists(std::string_view name);
/// The name that the current scene was asked for by, even if that is an alias.
const std::string& Current();
/// Happens at the end of the frame. The last request wins.
void Load(std::string_view name);
/// Reads and builds on another thread while frames go on, then switches at the end of one.
std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);
bool IsLoading();
/// Raised after the new scene's OnLevelLoaded.
Event<const std::string&>& Loaded();

SceneObject& Create(std::string name, SceneObject* parent = nullptr);
/// Makes the objects of a description. Throws ContentError.
SceneObject& CreateFromJson(const Json& description, SceneObject* parent = nullptr);

/// The inert object to clone, named after its file unless it says otherwise. Null when there is no such resource; a
/// broken one is logged and gives null too.
SceneObject* Template(std::string_view path);
/// Clones the template. Throws ContentError when it is missing or broken.
SceneObject& Spawn(std::string_view path, SceneObject* parent = nullptr);

const std::vector<SceneObject*>& Roots();
/// The first active object of that name, or at that path from any object.
SceneObject* Find(std::string_view path);
std::vector<SceneObject*> FindWithTag(std::string_view tag);

/// These search every active object: too slow for each frame.
template <class T>
std::vector<T*> FindComponents() {
    std::vector<T*> all;
    for (const SceneObject* root : Roots()) {
        if (root->IsActiveSelf() && !root->IsTemplate())
            std::ranges::copy(root->GetComponentsInChildren<T>(), std::back_inserter(all));
    }
    return all;
}
template <class T>
T* FindComponent() {
    for (const SceneObject* root : Roots()) {
        if (T* found = root->IsActiveSelf() && !root->IsTemplate() ? root->GetComponentInChildren<T>() : nullptr)
            return found;
    }
    return nullptr;
}

} // namespace Scenes
