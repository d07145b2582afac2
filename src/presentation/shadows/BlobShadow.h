#pragma once

#include "engine/scene/Component.h"
#include "gamedata/Namespace.h"

namespace TQ_SnowboardGame {

class SnowboardFeetIK;
class SnowboardPawn;

/// On the pawn: keeps a soft patch of shadow on the ground under the board, above Min shadow quality.
class BlobShadow : public Component {
public:
    static void Describe(TypeBuilder<BlobShadow>& type);

    static Vector3 GetPointOnPlane(Vector3 point, Vector3 existingPointOnPlane, Vector3 planeNormal);

    void CreateShadow();
    void DestroyShadow();
    /// Destroys the patch and this component. The game mode, which cannot know this class, calls it by name.
    void RemoveBlobShadow();

    void OnCreate() override;
    void LateTick() override { UpdateShadowPosition(); }

private:
    void QualityChanged();
    void UpdateShadowPosition();
    /// What the material takes for the board's height over the patch.
    float DistanceValue(float metres) const;

    Handle<SceneObject> m_boardRoot;
    Handle<SnowboardFeetIK>
        feetIKController;         ///< optional: the patch leans with the board as far as the feet hold it down
    float m_groundOffset = -0.3f; ///< along the ground's normal

    Handle<SceneObject> m_shadowPlane;
    Handle<SnowboardPawn> m_pawn;
};

} // namespace TQ_SnowboardGame
