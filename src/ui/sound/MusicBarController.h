#pragma once

#include "engine/scene/Component.h"

class GuiText;

namespace TQ_SnowboardGame::UI {

/// Slides its object up to name the song in its child "MusicText", and down again after a while.
class MusicBarController : public Component {
public:
    static void Describe(TypeBuilder<MusicBarController>& type);

    void OnCreate() override;

    void UpdateMusicText(std::string_view text);
    void ShowText();
    void HideText() { Slide(0.0f, m_offsetY); }

    float HIDE_TIMER = 10.0f; ///< seconds on show
    float ANIM_TIMER = 1.0f;  ///< seconds of each slide

private:
    void Slide(float fromY, float toY);

    Handle<GuiText> m_musicText;
    float m_offsetY = -2.0f; ///< where it hides
};

} // namespace TQ_SnowboardGame::UI
