#pragma once

#include "engine/scene/Component.h"

/// Tumbles its object about a slanted axis.
class AutoRotate : public Component {
public:
    static void Describe(TypeBuilder<AutoRotate>& type);

    void Tick() override;
};

/// Turns its object steadily, on from the angles that it was created with.
class AutoSpin : public Component {
public:
    static void Describe(TypeBuilder<AutoSpin>& type);

    void OnCreate() override { m_originalRotation = GetTransform().LocalEuler(); }
    void Tick() override;

private:
    Vector3 m_spinAxis = kUp; ///< degrees a second about each local axis
    float m_deltaTime = 0.0f; ///< seconds since creation
    Vector3 m_originalRotation;
};

/// A slow turntable.
class testSpin : public Component {
public:
    static void Describe(TypeBuilder<testSpin>& type);

    void Tick() override;
};
