/*
 * Shared steps for dressing a model: picking the outfit's texture, giving a dresser a material of
 * its own to paint, and setting up the renderer that wears it.
 */
#include "presentation/rider/Dressing.h"

#include "engine/render/assets/Material.h"
#include "engine/render/assets/Texture.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Layers.h"
#include "framework/quality/TQQualitySettings.h"
#include "gamedata/Namespace.h"
#include "gamedata/definitions/SnowboardCharacterDefinition.h"

namespace TQ_SnowboardGame {

std::shared_ptr<Texture> GetCharacterTexture(const SnowboardCharacterDefinition& character, int outfitIndex) {
    // With three outfits, index 3 or -1 warns and becomes 0. With none every index warns, and the
    // empty check below keeps outfits[0] from being read.
    if (outfitIndex < 0 || outfitIndex >= std::ssize(character.outfits)) {
        Log::Warning("OUTFIT INDEX OUT OF BOUNDS!");
        outfitIndex = 0;
    }
    return character.outfits.empty() ? nullptr : Resources::Load<Texture>(character.outfits[outfitIndex].TexturePath());
}

void EnsureMaterialCopy(std::shared_ptr<Material>& copy, const std::shared_ptr<Material>& base) {
    if (!copy && base)
        copy = base->Clone();
}

void DressRenderer(Renderer& renderer, const std::shared_ptr<Material>& material, SceneObject* probeAnchor) {
    // A null material or anchor leaves what the renderer had, while the light probe switch is
    // written on every call.
    if (material)
        renderer.material = material;
    renderer.useLightProbes = TQQualitySettings::pawnQuality > eQualityLevel::Low;
    if (probeAnchor)
        renderer.probeAnchor = probeAnchor;
}

void MakeShadowCaster(Renderer& renderer) {
    renderer.GetObject().SetLayer(Layers::Index("shadow_caster"));
}

} // namespace TQ_SnowboardGame
