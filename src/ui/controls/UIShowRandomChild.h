/*
 * Declares a component that leaves one random child active when it begins, or whenever asked
 * again.
 */
#pragma once

#include "engine/scene/Component.h"

namespace TQ_SnowboardGame::UI {

class UIShowRandomChild : public Component {
public:
    static void Describe(TypeBuilder<UIShowRandomChild>& type);

    void OnBegin() override { OnlyShowOneChild(); }
    void OnlyShowOneChild();
};

} // namespace TQ_SnowboardGame::UI
