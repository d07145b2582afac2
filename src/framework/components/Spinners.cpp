/*
 * Turns objects frame by frame, scaled by the elapsed time so that the speed does not depend on
 * the frame rate.
 */
#include "framework/components/Spinners.h"

void AutoRotate::Describe(TypeBuilder<AutoRotate>& type) {
    type.Name("AutoRotate").Base<Component>();
}

void AutoRotate::Tick() {
    constexpr Vector3 kAxis{0.3f, 1.2f, 1.5f};
    constexpr float kDegreesPerSecond = 50.0f;
    const Quaternion turn = AngleAxis(kDegreesPerSecond * Time::Delta(), Normalized(kAxis));
    // Each frame multiplies onto the last result, so it is normalized to stop rounding errors from
    // building up.
    GetTransform().SetLocalRotation(Normalized(GetTransform().LocalRotation() * turn));
}

void AutoSpin::Describe(TypeBuilder<AutoSpin>& type) {
    type.Name("AutoSpin").Base<Component>();
    type.Field("spinAxis", &AutoSpin::m_spinAxis);
}

void AutoSpin::Tick() {
    m_deltaTime += Time::Delta();
    // Worked out from the starting angles and the total time, never from the current rotation, so
    // changes made to the rotation elsewhere are overwritten.
    GetTransform().SetLocalEuler(m_originalRotation + m_deltaTime * m_spinAxis);
}

void testSpin::Describe(TypeBuilder<testSpin>& type) {
    type.Name("testSpin").Base<Component>();
}

void testSpin::Tick() {
    constexpr float kDegreesPerSecond = 10.0f;
    GetTransform().RotateLocal(kUp * kDegreesPerSecond * Time::Delta());
}
