/*
 * Dresses the rider, points the foot IK at the new feet, then dresses the board, and reports the
 * centre of the rider's skinned mesh. Each step is skipped when its component is not set.
 */
#include "presentation/rider/SnowboardAppearance.h"

#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "presentation/rider/SnowboardBoardDresser.h"
#include "presentation/rider/SnowboardCharacterDresser.h"
#include "presentation/rider/SnowboardFeetIK.h"

namespace TQ_SnowboardGame {

void SnowboardAppearance::Describe(TypeBuilder<SnowboardAppearance>& type) {
    type.Name("TQ_SnowboardGame.SnowboardAppearance").Base<Component>();
    type.Field("characterDresser", &SnowboardAppearance::m_characterDresser);
    type.Field("boardDresser", &SnowboardAppearance::m_boardDresser);
    type.Field("feetIK", &SnowboardAppearance::m_feetIK);
}

void SnowboardAppearance::Dress(const std::string& characterID, int outfitIndex, const std::string& boardID) {
    if (SnowboardCharacterDresser* rider = m_characterDresser) {
        rider->DressCharacter(characterID, outfitIndex);
        // Must follow DressCharacter, as the feet are null until a rider has been dressed.
        if (m_feetIK)
            m_feetIK->Initialize(rider->LeftFoot(), rider->RightFoot(), rider->LeftAnkle(), rider->RightAnkle());
    }
    // The definition only decides which shape of board mesh is loaded, and DressBoard accepts null
    // for it.
    if (m_boardDresser)
        m_boardDresser->DressBoard(boardID, SnowboardGameDatabase::Instance()->GetCharacterDefinition(characterID));
}

std::optional<Vector3> SnowboardAppearance::MeshCenter() const {
    const SkinnedMeshRenderer* skin = m_characterDresser ? m_characterDresser->CharacterMesh() : nullptr;
    return skin ? std::optional(skin->WorldBounds().Center()) : std::nullopt;
}

} // namespace TQ_SnowboardGame
