#pragma once

#include "engine/scene/Component.h"

/// Settings for an object and everything below it.
class GuiGroup : public Component {
public:
    static void Describe(TypeBuilder<GuiGroup>& type);

    std::optional<int> order; ///< higher is drawn later and pressed first; 0 unless a group says otherwise
    float opacity = 1.0f;
    bool rigid = false; ///< keeps its proportions about this object instead of stretching with the screen
};
