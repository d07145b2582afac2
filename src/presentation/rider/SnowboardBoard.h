#pragma once

#include "framework/session/TQFrameworkBehaviour.h"
#include "gamedata/Namespace.h"

namespace TQ_SnowboardGame {

class SnowboardCharacterDresser;
class SnowboardPawn;

/// Keeps the board and its bindings on the rider's feet, once animation and IK have placed those.
class SnowboardBoard : public TQFrameworkBehaviour {
public:
    static void Describe(TypeBuilder<SnowboardBoard>& type);

    void OnBegin() override;
    void LateTick() override { UpdateBoardPosition(); }

    /// Null until the pawn's rider has been dressed.
    SceneObject* LeftFoot() const;
    SceneObject* RightFoot() const;

private:
    void UpdateBoardPosition();

    Handle<SnowboardPawn> m_pawn;
    Handle<SceneObject> m_snowboardNode;
    Handle<SceneObject> m_leftBinding;
    Handle<SceneObject> m_rightBinding;

    Handle<SnowboardCharacterDresser> m_characterDresser;
};

} // namespace TQ_SnowboardGame
