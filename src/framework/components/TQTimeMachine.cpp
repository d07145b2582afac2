/*
 * Samples a rigid body's position and velocity in one chosen kind of update, and draws the samples
 * as coloured lines. All three update functions call CaptureIn, which lets through only the one
 * that matches m_updateType.
 */
#include "framework/components/TQTimeMachine.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Gizmos.h"

namespace TQ_GameplayFramework::Support {

void TQTimeMachine::Describe(TypeBuilder<TQTimeMachine>& type) {
    type.Name("TQ_GameplayFramework.Support.TQTimeMachine").Base<Component>();
    type.Field("updateType", &TQTimeMachine::m_updateType);
}

void TQTimeMachine::CaptureIn(eUpdateType update) {
    // The default, None, matches no caller, so nothing is recorded until the field is set. A zero
    // time step is skipped as well.
    if (update != m_updateType || Time::Delta() == 0.0f)
        return;
    if (const RigidBody* body = GetComponent<RigidBody>())
        m_array.push_back({body->Position(), body->Velocity()});
}

void TQTimeMachine::OnDrawDebug() {
    constexpr Color kOldest{1.0f, 0.0f, 0.0f};
    constexpr Color kNewest{0.0f, 1.0f, 0.0f};
    for (std::size_t index = 0; index < m_array.size(); ++index) {
        const auto& [position, velocity] = m_array[index];
        // Four captures give 0, 0.25, 0.5 and 0.75.
        const float recency = static_cast<float>(index) / static_cast<float>(m_array.size());
        Gizmos::Line(position, position + RayFor(velocity), Lerp(kOldest, kNewest, recency));
    }
}

} // namespace TQ_GameplayFramework::Support
