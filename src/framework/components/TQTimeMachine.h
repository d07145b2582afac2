#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace TQ_GameplayFramework::Support {

/// A developer's aid: records the path of the rigid body on its object, and draws it from red to green.
class TQTimeMachine : public Component {
public:
    enum class eUpdateType { None, Tick, LateTick, PhysicsTick };

    struct TQTimeCapture {
        Vector3 m_position;
        Vector3 m_velocity;
    };

    static void Describe(TypeBuilder<TQTimeMachine>& type);

    void Tick() override { CaptureIn(eUpdateType::Tick); }
    void LateTick() override { CaptureIn(eUpdateType::LateTick); }
    void PhysicsTick() override { CaptureIn(eUpdateType::PhysicsTick); }
    void OnDrawDebug() override;

    const std::vector<TQTimeCapture>& Captures() const { return m_array; }

protected:
    /// The line that stands for a velocity.
    virtual Vector3 RayFor(Vector3 velocity) const { return velocity; }

private:
    void CaptureIn(eUpdateType update);

    eUpdateType m_updateType = eUpdateType::None;
    std::vector<TQTimeCapture> m_array;
};

inline EnumNames DescribeEnum(TQTimeMachine::eUpdateType) {
    return NamesInOrder({"None", "Tick", "LateTick", "PhysicsTick"});
}

} // namespace TQ_GameplayFramework::Support
