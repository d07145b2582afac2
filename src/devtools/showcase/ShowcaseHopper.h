#pragma once

#include "engine/scene/Component.h"

class GuiText;

/// The body in the scene "EngineShowcase". It hops on the jump button or when told to, and counts its hops.
class ShowcaseHopper : public Component {
public:
    static void Describe(TypeBuilder<ShowcaseHopper>& type);

    void Tick() override;

private:
    void OnHopButton();
    void Hop();

    Handle<GuiText> m_counter;
    float m_hopSpeed = 4.0f; ///< m/s
    int m_hops = 0;
};
