#pragma once

#include "engine/scene/Component.h"

/// Marks a scene as one that pictures for the store are taken in.
class TQMarketingScreenshots : public Component {
public:
    static void Describe(TypeBuilder<TQMarketingScreenshots>& type) {
        type.Name("TQMarketingScreenshots").Base<Component>();
    }
};
