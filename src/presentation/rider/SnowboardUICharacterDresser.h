#pragma once

#include "framework/session/TQFrameworkBehaviour.h"
#include "gamedata/Namespace.h"

class Animator;
class Material;

namespace TQ_SnowboardGame {

class SnowboardCharacterDefinition;

/// Shows one of the prepared rider models in a menu. Prefabs/Riders/MenuRiders is ready to use.
class SnowboardUICharacterDresser : public TQFrameworkBehaviour {
public:
    static void Describe(TypeBuilder<SnowboardUICharacterDresser>& type);

    /// Hides them all.
    void OnActivate() override;

    /// Gives the animator of the rider now shown; null, with all hidden, when there is no model for that rider.
    Animator* DressCharacter(const std::string& characterID, int outfitIndex);

private:
    /// Hides every other model.
    SceneObject* ShowOnly(std::string_view meshName);
    void UpdateCharacterOutfit(SceneObject& model, const SnowboardCharacterDefinition& character, int outfitIndex);

    std::vector<Handle<SceneObject>> m_characters; ///< each named after a rider's mesh
    std::shared_ptr<Material> m_characterBaseMaterial;

    std::shared_ptr<Material> m_characterMaterial;
};

} // namespace TQ_SnowboardGame
