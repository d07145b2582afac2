#pragma once

#include "framework/session/TQFrameworkBehaviour.h"
#include "gamedata/Namespace.h"

class Material;
class SkinnedMeshRenderer;

namespace TQ_SnowboardGame {

class SnowboardCharacterDefinition;

/// Makes the model of a rider in the game, and puts an outfit on it.
class SnowboardCharacterDresser : public TQFrameworkBehaviour {
public:
    static void Describe(TypeBuilder<SnowboardCharacterDresser>& type);

    void OnActivate() override;

    /// Changes only what differs from what is worn. The empty id stands for the first rider.
    void DressCharacter(const std::string& characterID, int outfitIndex);

    // These are null until a rider has been dressed.
    SkinnedMeshRenderer* CharacterMesh() const;
    SceneObject* LeftFoot() const { return m_leftFoot; }
    SceneObject* RightFoot() const { return m_rightFoot; }
    SceneObject* LeftAnkle() const { return m_leftAnkle; }
    SceneObject* RightAnkle() const { return m_rightAnkle; }

private:
    void UpdateCharacterMesh(const SnowboardCharacterDefinition& character);
    void UpdateCharacterOutfit(const SnowboardCharacterDefinition& character, int outfitIndex);
    void FindFeet();
    /// The animator on the container finds its joints when it is activated.
    void RestartContainer();

    Handle<SceneObject> m_characterMeshContainer;
    std::shared_ptr<Material> m_characterBaseMaterial;
    Handle<SceneObject> m_lightProbeOriginOverride;

    std::shared_ptr<Material> m_characterMaterial;
    Handle<SceneObject> m_characterMeshInstance;
    Handle<SkinnedMeshRenderer> m_characterMesh;
    Handle<SceneObject> m_leftFoot;
    Handle<SceneObject> m_rightFoot;
    Handle<SceneObject> m_leftAnkle;
    Handle<SceneObject> m_rightAnkle;
    std::string m_currentCharacterID;
    int m_currentCharacterOutfitIndex = -1;
};

} // namespace TQ_SnowboardGame
