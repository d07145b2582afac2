#pragma once

#include "engine/scene/Component.h"

namespace TQ_SnowboardGame::UI {

/// On a button that lies over its parent's slider: a press sets the slider from its place across the screen.
class SliderButtonOverlay : public Component {
public:
    static void Describe(TypeBuilder<SliderButtonOverlay>& type);

    void onPress();
};

} // namespace TQ_SnowboardGame::UI
