#pragma once

#include "engine/scene/Component.h"

class Material;
class Mesh;
class MeshRenderer;
class Renderer;
class SkinnedMeshRenderer;
class Texture;

namespace TQ_SnowboardGame {

class SnowboardBoardDefinition;
class SnowboardCharacterDefinition;

/// Gives a board model its shape and graphic, under a rider or in a menu (Prefabs/Riders/MenuBoard).
class SnowboardBoardDresser : public Component {
public:
    enum class eDresserType { game, ui };

    static void Describe(TypeBuilder<SnowboardBoardDresser>& type);

    static std::shared_ptr<Mesh> GetBoardMesh(const SnowboardBoardDefinition& board, eDresserType dresserType,
                                              bool female);
    static std::shared_ptr<Texture> GetBoardTexture(const SnowboardBoardDefinition& board);

    void OnActivate() override;

    /// Null on a menu board.
    SkinnedMeshRenderer* SnowboardMesh() const;

    // Neither does anything for the board that is on already. The rider may be null.
    void DressBoard(const std::string& boardID, const SnowboardCharacterDefinition* character);
    void DressUIBoard(const std::string& boardID, const SnowboardCharacterDefinition* character);

private:
    bool IsWearing(const std::string& boardID) const { return !boardID.empty() && boardID == m_currentBoardID; }
    void UpdateBoard(const SnowboardBoardDefinition& board, const SnowboardCharacterDefinition* character);
    void Paint(Renderer& renderer, const SnowboardBoardDefinition& board, SceneObject* probeAnchor);

    eDresserType m_dresserType = eDresserType::ui;
    Handle<SkinnedMeshRenderer> m_snowboardMesh;
    Handle<MeshRenderer> m_uiSnowboardMeshRenderer;
    std::shared_ptr<Material> m_baseMaterial;
    Handle<SceneObject> m_lightProbeOriginOverride;

    std::shared_ptr<Material> m_boardMaterial;
    std::string m_currentBoardID;
};

inline EnumNames DescribeEnum(SnowboardBoardDresser::eDresserType) {
    return NamesInOrder({"game", "ui"});
}

} // namespace TQ_SnowboardGame
