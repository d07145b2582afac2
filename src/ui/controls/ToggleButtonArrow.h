/*
 * Provides the left and right arrow buttons of a toggle. The base does all the work, and the two
 * subclasses differ only in their registered name and in the direction they pass up: false steps
 * back, true steps on.
 */
#pragma once

#include "engine/scene/Component.h"

namespace TQ_SnowboardGame::UI {

/// Makes the button on its object step the toggle on its parent.
class ToggleButtonArrow : public Component {
public:
    static void Describe(TypeBuilder<ToggleButtonArrow>& type);

    void OnBegin() override;
    void onClick();

protected:
    // Protected, so that an arrow is made only through a subclass that fixes its direction.
    explicit ToggleButtonArrow(bool forwards) : m_forwards(forwards) {}

private:
    const bool m_forwards;
};

class ToggleButtonArrowL : public ToggleButtonArrow {
public:
    static void Describe(TypeBuilder<ToggleButtonArrowL>& type) {
        type.Name("TQ_SnowboardGame.UI.ToggleButtonArrowL").Base<ToggleButtonArrow>();
    }

    ToggleButtonArrowL() : ToggleButtonArrow(false) {}
};

class ToggleButtonArrowR : public ToggleButtonArrow {
public:
    static void Describe(TypeBuilder<ToggleButtonArrowR>& type) {
        type.Name("TQ_SnowboardGame.UI.ToggleButtonArrowR").Base<ToggleButtonArrow>();
    }

    ToggleButtonArrowR() : ToggleButtonArrow(true) {}
};

} // namespace TQ_SnowboardGame::UI
