/*
 * Every late tick puts both bindings on the rider's feet and lays the board midway between them,
 * turned along the line from right foot to left. The feet come from the character dresser found on
 * the pawn at begin, and are asked for anew each time.
 */
#include "presentation/rider/SnowboardBoard.h"

#include "presentation/rider/SnowboardCharacterDresser.h"
#include "riding/SnowboardPawn.h"

namespace TQ_SnowboardGame {

void SnowboardBoard::Describe(TypeBuilder<SnowboardBoard>& type) {
    type.Name("TQ_SnowboardGame.SnowboardBoard").Base<TQFrameworkBehaviour>();
    type.Field("Pawn", &SnowboardBoard::m_pawn);
    type.Field("SnowboardNode", &SnowboardBoard::m_snowboardNode);
    type.Field("LeftBinding", &SnowboardBoard::m_leftBinding);
    type.Field("RightBinding", &SnowboardBoard::m_rightBinding);
}

void SnowboardBoard::OnBegin() {
    if (m_pawn)
        m_characterDresser = m_pawn->GetComponent<SnowboardCharacterDresser>();
}

SceneObject* SnowboardBoard::LeftFoot() const {
    return m_characterDresser ? m_characterDresser->LeftFoot() : nullptr;
}

SceneObject* SnowboardBoard::RightFoot() const {
    return m_characterDresser ? m_characterDresser->RightFoot() : nullptr;
}

void SnowboardBoard::UpdateBoardPosition() {
    // Without both feet nothing moves, so the board stays where it was until the rider is dressed.
    if (!m_leftBinding || !m_rightBinding || !LeftFoot() || !RightFoot())
        return;
    const Transform& left = LeftFoot()->GetTransform();
    const Transform& right = RightFoot()->GetTransform();
    m_leftBinding->GetTransform().SetPose(left.Position(), left.Rotation());
    m_rightBinding->GetTransform().SetPose(right.Position(), right.Rotation());

    // The right foot's joint is upside down, so the difference of the two ups is their mean.
    const Quaternion towardsNose = LookRotation(left.Position() - right.Position(), Normalized(left.Up() - right.Up()));
    const Vector3 center = (left.Position() + right.Position()) * 0.5f;
    // LookRotation points the forward axis at the left foot; the quarter turn about the board's
    // own up axis then puts its sideways axis on that line instead.
    m_snowboardNode->GetTransform().SetPose(center, towardsNose * AngleAxis(90.0f, kUp));
}

} // namespace TQ_SnowboardGame
