/*
 * Takes a census of the scene and logs it. Building a SceneInventory walks each root and passes
 * its components to Add, which collects assets by address, so a shared asset counts once. Both log
 * functions build a fresh inventory, so every call costs a full walk. The inventory holds raw
 * pointers and owns nothing, so it must not outlive the assets.
 */
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/Texture.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "framework/utilities/GameUtil.h"
#include "framework/utilities/TQUtils.h"

namespace GameUtil {
namespace {

/// Everything in the scene, active or not, and the distinct assets that it draws and plays.
struct SceneInventory {
    SceneInventory() {
        for (const SceneObject* root : Scenes::Roots()) {
            // The 1 stands for the root itself.
            objectCount += 1 + TQPlugin::TQUtils::GetAllSubObjects(root).size();
            for (const Component* component : root->GetComponentsInChildren<Component>(true))
                Add(*component);
        }
    }

    void Add(const Component& component) {
        ++componentCount;
        // The tests are independent, not a chain of else-ifs, so one component can add a mesh as
        // well as a material and its texture.
        if (const auto* source = dynamic_cast<const AudioSource*>(&component); source && source->Clip())
            clips.insert(source->Clip().get());
        if (const auto* renderer = dynamic_cast<const MeshRenderer*>(&component); renderer && renderer->mesh)
            meshes.insert(renderer->mesh.get());
        if (const auto* renderer = dynamic_cast<const Renderer*>(&component); renderer && renderer->material) {
            materials.insert(renderer->material.get());
            if (const std::shared_ptr<Texture> texture = renderer->material->MainTexture())
                textureUsers.emplace(texture.get(), renderer->Name());
        }
    }

    std::size_t objectCount = 0;
    std::size_t componentCount = 0;
    std::set<const AudioClip*> clips;
    std::set<const Mesh*> meshes;
    std::set<const Material*> materials;
    std::map<const Texture*, std::string> textureUsers; ///< a texture has no name, so it goes by its first user's
};

} // namespace

void ShowAssetsLog() {
    const SceneInventory scene;
    const std::size_t assetCount =
        scene.textureUsers.size() + scene.clips.size() + scene.meshes.size() + scene.materials.size();
    // Distinct assets plus objects plus components: 8 assets, 10 objects and 25 components log 43.
    Log::Info("All {}", assetCount + scene.objectCount + scene.componentCount);
    Log::Info("Textures {}", scene.textureUsers.size());
    Log::Info("AudioClips {}", scene.clips.size());
    Log::Info("Meshes {}", scene.meshes.size());
    Log::Info("Materials {}", scene.materials.size());
    Log::Info("SceneObjects {}", scene.objectCount);
    Log::Info("Components {}", scene.componentCount);
}

void ShowTextureLog() {
    // The set sorts the lines and merges equal ones: two textures of the same size whose first
    // users share a name show up as one line.
    std::set<std::string> lines;
    // The loop binds directly to a member of the temporary, which keeps the whole inventory alive
    // until the loop ends. Fetching the map through a function that returns a reference would not.
    for (const auto& [texture, name] : SceneInventory().textureUsers)
        lines.insert(fmt::format("{}_{}x{}", name, texture->Width(), texture->Height()));
    for (const std::string& line : lines)
        Log::Info("{}", line);
}

} // namespace GameUtil
