/*
 * Gives the pawn one interface through which to dress rider and board and to ask where the model
 * is.
 */
#pragma once

#include "engine/scene/Component.h"
#include "riding/RiderAppearance.h"

namespace TQ_SnowboardGame {

class SnowboardBoardDresser;
class SnowboardCharacterDresser;
class SnowboardFeetIK;

/// Hands the pawn's requests on to the dressers.
class SnowboardAppearance final : public Component, public RiderAppearance {
public:
    static void Describe(TypeBuilder<SnowboardAppearance>& type);

    void Dress(const std::string& characterID, int outfitIndex, const std::string& boardID) override;
    // Empty while there is no character dresser or it has no mesh.
    std::optional<Vector3> MeshCenter() const override;

private:
    Handle<SnowboardCharacterDresser> m_characterDresser;
    Handle<SnowboardBoardDresser> m_boardDresser;
    Handle<SnowboardFeetIK> m_feetIK;
};

} // namespace TQ_SnowboardGame
