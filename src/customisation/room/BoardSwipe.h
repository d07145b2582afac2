#pragma once

#include "engine/core/Shapes.h"
#include "engine/scene/Component.h"

class GuiControl;
class GuiElement;
struct Touch;

namespace TQ_SnowboardGame {
class SnowboardBoardRotater;
}

namespace TQ_SnowboardGame::UI {

/// Lets a finger stop the spinning board on its object and turn it by hand.
class BoardSwipe : public Component {
public:
    static void Describe(TypeBuilder<BoardSwipe>& type);

    /// The finger works around the padlock, from one arrow to the other.
    void SetZone(GuiElement& padlock, GuiControl& leftArrow, GuiControl& rightArrow);

    void OnCreate() override;
    void Tick() override;
    void LateTick() override;
    void OnDeactivate() override;

private:
    void UpdateSwipeZone();
    void Follow(const Touch& touch);
    void Hold();
    void Drag(float pixels);
    void LetGo();
    void ResumeBoardSpin();

    Handle<SnowboardBoardRotater> m_rotater;
    Handle<GuiElement> m_padlock;
    Handle<GuiControl> m_leftArrow;
    Handle<GuiControl> m_rightArrow;

    // In screen pixels.
    Rect m_swipeZone;
    Rect m_leftBtnRect;
    Rect m_rightBtnRect;

    float fingerXdiff = 0.0f; ///< degrees to turn in this frame
    float dumpSpeedX = 0.0f;
    bool m_isHeld = false;
    bool m_locksInput = false;
};

} // namespace TQ_SnowboardGame::UI
