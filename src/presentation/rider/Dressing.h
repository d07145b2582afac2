#pragma once

// What the dressers of riders and boards have in common.

#include <memory>

class Material;
class Renderer;
class SceneObject;
class Texture;

namespace TQ_SnowboardGame {

class SnowboardCharacterDefinition;

/// An index that the rider has no outfit for is warned about, and gives the first outfit.
std::shared_ptr<Texture> GetCharacterTexture(const SnowboardCharacterDefinition& character, int outfitIndex);

/// Makes `copy` of `base`, unless it exists already or there is no base.
void EnsureMaterialCopy(std::shared_ptr<Material>& copy, const std::shared_ptr<Material>& base);

/// Gives the renderer the material, if there is one, and light probes where the quality allows them.
void DressRenderer(Renderer& renderer, const std::shared_ptr<Material>& material, SceneObject* probeAnchor = nullptr);

void MakeShadowCaster(Renderer& renderer);

} // namespace TQ_SnowboardGame
