/*
 * Connects the rider builders to the paths and names under which the rest of the program asks for
 * them. Outfits and wardrobe items are looked up by the last part of the path, while both board
 * paths yield the same shape.
 */
#include "builders/rider/RiderBuilders.h"

#include "builders/rider/BoardMesh.h"
#include "builders/rider/OutfitTexture.h"
#include "builders/rider/RiderClips.h"
#include "builders/rider/RiderModel.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Resources.h"
#include "engine/render/assets/Mesh.h"
#include "engine/render/assets/Texture.h"
#include "engine/scene/ObjectBuilders.h"

namespace {

// "Meshes/Wardrobe/hat" gives "hat". Without a slash, npos + 1 wraps to 0 and the whole path is
// returned.
std::string LastName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

} // namespace

void RegisterRiderBuilders() {
    using Path = const std::string&;
    ObjectBuilders::Register("rider", BuildRiderModel);
    Resources::Provide<ClipSet>("Riders/Clips", [](Path) { return BuildRiderClips(); });
    Resources::Provide<Texture>("Textures/Characters/", [](Path path) { return BuildOutfitTexture(LastName(path)); });
    Resources::Provide<Mesh>("Meshes/Wardrobe/", [](Path path) { return BuildWardrobeItem(LastName(path)); });
    for (const char* board : {"Meshes/Boards/Game/snowboard_rigged", "Meshes/Boards/UI/snowboard_ui_regular"})
        Resources::Provide<Mesh>(board, [](Path) { return BuildBoardMesh(); });
}
