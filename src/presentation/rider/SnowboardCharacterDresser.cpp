/*
 * DressCharacter compares the request with the rider and outfit it last recorded and fetches the
 * rider's definition from the database. A change of rider spawns a new model, finds its joints and
 * restarts the container, while a change of outfit only swaps the texture on the one material that
 * the dresser's models share. OnActivate has to come first, because it prepares that material.
 */
#include "presentation/rider/SnowboardCharacterDresser.h"

#include "engine/render/assets/Material.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "framework/level/TQLevelInfo.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "presentation/rider/Dressing.h"

namespace TQ_SnowboardGame {

void SnowboardCharacterDresser::Describe(TypeBuilder<SnowboardCharacterDresser>& type) {
    type.Name("TQ_SnowboardGame.SnowboardCharacterDresser").Base<TQFrameworkBehaviour>();
    type.Field("characterMeshContainer", &SnowboardCharacterDresser::m_characterMeshContainer);
    type.Field("characterBaseMaterial", &SnowboardCharacterDresser::m_characterBaseMaterial);
    type.Field("lightProbeOriginOverride", &SnowboardCharacterDresser::m_lightProbeOriginOverride);
}

void SnowboardCharacterDresser::OnActivate() {
    TQFrameworkBehaviour::OnActivate();
    EnsureMaterialCopy(m_characterMaterial, m_characterBaseMaterial);
}

SkinnedMeshRenderer* SnowboardCharacterDresser::CharacterMesh() const {
    return m_characterMesh;
}

void SnowboardCharacterDresser::DressCharacter(const std::string& characterID, int outfitIndex) {
    // The recorded id is empty until a rider has been dressed, so an empty request would match it
    // and leave the container without a model. It therefore counts as a new rider each time.
    const bool newRider = characterID.empty() || characterID != m_currentCharacterID;
    if (!newRider && outfitIndex == m_currentCharacterOutfitIndex)
        return;

    const SnowboardGameDatabase& database = *SnowboardGameDatabase::Instance();
    const SnowboardCharacterDefinition* character = database.GetCharacterDefinition(characterID);
    // A peer may name a rider that we lack, and without a model that rider's grabs and bails would never end.
    if (!character)
        character = database.GetCharacterDefinition("");
    if (!character)
        return;
    if (newRider)
        UpdateCharacterMesh(*character);
    UpdateCharacterOutfit(*character, outfitIndex);
}

void SnowboardCharacterDresser::UpdateCharacterMesh(const SnowboardCharacterDefinition& character) {
    // Expects a container, since the model is spawned under it and RestartContainer switches it
    // off and on.
    SceneObject& model = Scenes::Spawn(character.MeshPath(), m_characterMeshContainer);
    model.GetTransform().SetLocalPose(kZero, kIdentity);
    // At once, or the animator would find the old model's joints.
    if (m_characterMeshInstance)
        m_characterMeshInstance->DestroyNow();
    // Recorded before FindFeet, which searches under this instance.
    m_characterMeshInstance = &model;

    m_characterMesh = model.GetComponentInChildren<SkinnedMeshRenderer>();
    // A model without a skinned mesh is still installed; only the material and shadow steps are
    // left out.
    if (m_characterMesh) {
        DressRenderer(*m_characterMesh, m_characterMaterial, m_lightProbeOriginOverride);
        MakeShadowCaster(*m_characterMesh);
    }
    FindFeet();
    // Comes after the swap, so that the animator wakes up to the new joints alone.
    RestartContainer();
    // Takes the id of the definition in place of the requested one. Once an empty request has been
    // answered, asking for that same rider by name finds it already worn.
    m_currentCharacterID = character.id;
}

// The lookup goes by full path from the model's root, so the skeleton of each rider has to keep
// this hierarchy and these names. What is called a foot here is the toe joint, a child of the
// ankle.
void SnowboardCharacterDresser::FindFeet() {
    m_leftFoot = m_characterMeshInstance->Find("worldRootJoint/root/L_thigh/L_leg/L_ankle/L_toe");
    m_rightFoot = m_characterMeshInstance->Find("worldRootJoint/root/R_thigh/R_leg/R_ankle/R_toe");
    m_leftAnkle = m_characterMeshInstance->Find("worldRootJoint/root/L_thigh/L_leg/L_ankle");
    m_rightAnkle = m_characterMeshInstance->Find("worldRootJoint/root/R_thigh/R_leg/R_ankle");
}

void SnowboardCharacterDresser::RestartContainer() {
    constexpr float kSecondsHiddenOutsideLevels = 0.1f;

    // Switched off first, because switching on a container that is already active would not
    // activate it again.
    m_characterMeshContainer->SetActive(false);
    // In a level the container is back within the same call. Elsewhere it stays hidden for 0.1 s
    // until the timer fires.
    if (TQLevelInfo::Instance())
        m_characterMeshContainer->SetActive(true);
    else
        SetTimer(kSecondsHiddenOutsideLevels, [this] { m_characterMeshContainer->SetActive(true); });
}

// The model was given this same material in UpdateCharacterMesh, so a new texture shows without
// touching the renderer.
void SnowboardCharacterDresser::UpdateCharacterOutfit(const SnowboardCharacterDefinition& character, int outfitIndex) {
    if (m_characterMaterial)
        m_characterMaterial->SetMainTexture(GetCharacterTexture(character, outfitIndex));
    m_currentCharacterOutfitIndex = outfitIndex;
}

} // namespace TQ_SnowboardGame
