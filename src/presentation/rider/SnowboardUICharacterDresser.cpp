/*
 * Picks a rider among models that already stand in the scene, so nothing is spawned or destroyed.
 * DressCharacter turns the id into a mesh name, ShowOnly leaves the model of that name active, and
 * the outfit's texture goes on one material shared by them all.
 */
#include "presentation/rider/SnowboardUICharacterDresser.h"

#include "engine/animation/Animator.h"
#include "engine/render/assets/Material.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "presentation/rider/Dressing.h"

namespace TQ_SnowboardGame {

void SnowboardUICharacterDresser::Describe(TypeBuilder<SnowboardUICharacterDresser>& type) {
    type.Name("TQ_SnowboardGame.SnowboardUICharacterDresser").Base<TQFrameworkBehaviour>();
    type.Field("characters", &SnowboardUICharacterDresser::m_characters);
    type.Field("characterBaseMaterial", &SnowboardUICharacterDresser::m_characterBaseMaterial);
}

void SnowboardUICharacterDresser::OnActivate() {
    TQFrameworkBehaviour::OnActivate();
    EnsureMaterialCopy(m_characterMaterial, m_characterBaseMaterial);
    ShowOnly({});
}

Animator* SnowboardUICharacterDresser::DressCharacter(const std::string& characterID, int outfitIndex) {
    const auto* character = SnowboardGameDatabase::Instance()->GetCharacterDefinition(characterID);
    // An id that the database lacks serves as the mesh name itself, which gives the warning below
    // something to print.
    const std::string meshName = character ? character->meshName : characterID;
    SceneObject* model = ShowOnly(meshName);
    if (!model || !character) {
        Log::Warning("BD name: {} not found!", meshName);
        return nullptr;
    }
    UpdateCharacterOutfit(*model, *character, outfitIndex);
    return model->GetComponent<Animator>();
}

// The match is stored before SetActive, so one comparison both shows it and hides the rest. Names
// have to be unique in the list: an earlier match is not hidden again when a later one is found.
// Null entries are skipped.
SceneObject* SnowboardUICharacterDresser::ShowOnly(std::string_view meshName) {
    SceneObject* shown = nullptr;
    for (SceneObject* model : m_characters) {
        if (!model)
            continue;
        if (model->Name() == meshName)
            shown = model;
        model->SetActive(model == shown);
    }
    return shown;
}

// Sharing one material works because a single model is visible at a time; the texture set here
// replaces that of the rider shown before.
void SnowboardUICharacterDresser::UpdateCharacterOutfit(SceneObject& model,
                                                        const SnowboardCharacterDefinition& character,
                                                        int outfitIndex) {
    if (m_characterMaterial)
        m_characterMaterial->SetMainTexture(GetCharacterTexture(character, outfitIndex));
    if (auto* skin = model.GetComponentInChildren<SkinnedMeshRenderer>())
        DressRenderer(*skin, m_characterMaterial);
}

} // namespace TQ_SnowboardGame
