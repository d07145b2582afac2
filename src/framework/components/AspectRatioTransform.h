#pragma once

#include "engine/scene/Component.h"

/// Places its object between two positions, each authored for one shape of screen.
class AspectRatioTransform : public Component {
public:
    static void Describe(TypeBuilder<AspectRatioTransform>& type);

    void LateTick() override;

private:
    float m_firstAspect = 0.0f;
    Vector3 m_firstPosition;
    float m_secondAspect = 0.0f;
    Vector3 m_secondPosition;
    float m_loggedAspect = 0.0f;
};
