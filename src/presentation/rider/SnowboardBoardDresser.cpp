/*
 * Loads a board's mesh and graphic and puts them on a skinned renderer under a rider or on a plain
 * one in a menu. Both routes look up the definition, set the mesh and end in Paint, which uses one
 * material copy and records the ID of the board last painted. That ID lets a repeated request
 * return early.
 */
#include "presentation/rider/SnowboardBoardDresser.h"

#include "engine/render/assets/Material.h"
#include "engine/render/assets/Mesh.h"
#include "engine/render/assets/Texture.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "presentation/rider/Dressing.h"

namespace TQ_SnowboardGame {

void SnowboardBoardDresser::Describe(TypeBuilder<SnowboardBoardDresser>& type) {
    type.Name("TQ_SnowboardGame.SnowboardBoardDresser").Base<Component>();
    type.Field("dresserType", &SnowboardBoardDresser::m_dresserType);
    type.Field("snowboardMesh", &SnowboardBoardDresser::m_snowboardMesh);
    type.Field("uiSnowboardMeshRenderer", &SnowboardBoardDresser::m_uiSnowboardMeshRenderer);
    type.Field("baseMaterial", &SnowboardBoardDresser::m_baseMaterial);
    type.Field("lightProbeOriginOverride", &SnowboardBoardDresser::m_lightProbeOriginOverride);
}

std::shared_ptr<Mesh> SnowboardBoardDresser::GetBoardMesh(const SnowboardBoardDefinition& board,
                                                          eDresserType dresserType, bool female) {
    if (dresserType == eDresserType::ui)
        return Resources::Load<Mesh>(board.MeshPathUI());
    // A type that is neither is logged but still gets the game mesh.
    if (dresserType != eDresserType::game)
        Log::Error("INVALID DRESSER TYPE!");
    return Resources::Load<Mesh>(board.GetMeshPathGame(female));
}

std::shared_ptr<Texture> SnowboardBoardDresser::GetBoardTexture(const SnowboardBoardDefinition& board) {
    return Resources::Load<Texture>(board.TexturePath());
}

void SnowboardBoardDresser::OnActivate() {
    // Painting goes to this copy, so the graphic never reaches the base material, which other
    // boards may share.
    EnsureMaterialCopy(m_boardMaterial, m_baseMaterial);
}

SkinnedMeshRenderer* SnowboardBoardDresser::SnowboardMesh() const {
    return m_snowboardMesh;
}

void SnowboardBoardDresser::DressBoard(const std::string& boardID, const SnowboardCharacterDefinition* character) {
    if (IsWearing(boardID))
        return;
    const SnowboardGameDatabase& database = *SnowboardGameDatabase::Instance();
    const SnowboardBoardDefinition* board = database.GetBoardDefinition(boardID);
    // A save may name a board that is gone, and the rider needs something to stand on.
    if (!board)
        board = database.GetOrderedBoardDefinition(0);
    // If there is no first board either, the model and the remembered ID stay as they were.
    if (board)
        UpdateBoard(*board, character);
}

void SnowboardBoardDresser::UpdateBoard(const SnowboardBoardDefinition& board,
                                        const SnowboardCharacterDefinition* character) {
    // The skinned renderer must be set by now. A null character counts as not female.
    m_snowboardMesh->mesh = GetBoardMesh(board, m_dresserType, character && character->female);
    Paint(*m_snowboardMesh, board, m_lightProbeOriginOverride);
}

void SnowboardBoardDresser::DressUIBoard(const std::string& boardID, const SnowboardCharacterDefinition* character) {
    if (IsWearing(boardID))
        return;
    const SnowboardBoardDefinition* board = SnowboardGameDatabase::Instance()->GetBoardDefinition(boardID);
    // Unlike DressBoard, this has no board to fall back on, so the menu keeps what it showed.
    if (!board) {
        Log::Error("There is no board with ID: {}", boardID);
        return;
    }
    m_uiSnowboardMeshRenderer->mesh = GetBoardMesh(*board, m_dresserType, character && character->female);
    // No anchor is passed, so the one the renderer has stays.
    Paint(*m_uiSnowboardMeshRenderer, *board, nullptr);
}

void SnowboardBoardDresser::Paint(Renderer& renderer, const SnowboardBoardDefinition& board, SceneObject* probeAnchor) {
    // A menu may dress its board while the page is still hidden.
    EnsureMaterialCopy(m_boardMaterial, m_baseMaterial);
    MakeShadowCaster(renderer);
    DressRenderer(renderer, m_boardMaterial, probeAnchor);
    // Without a base material there is no copy to paint, yet the new mesh and ID still take
    // effect.
    if (m_boardMaterial)
        m_boardMaterial->SetMainTexture(GetBoardTexture(board));
    // This is the ID of the board really worn, not of the one asked for: after a fallback, a
    // second request for the missing ID runs the lookup again.
    m_currentBoardID = board.id;
}

} // namespace TQ_SnowboardGame
