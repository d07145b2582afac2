#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"

class GuiText;

namespace TQ_SnowboardGame::UI {

/// Slides one label of the combo meter in from the left, and fades it out again. Both take real time at any game speed,
/// and hold still while the game is paused.
class SnowboardScoringComboSlider {
public:
    enum class eState { None, SlidingIn, Active, Fade };

    SnowboardScoringComboSlider() = default;
    SnowboardScoringComboSlider(GuiText& text, bool canSlide);

    eState State() const { return m_state; }
    void SetState(eState state);
    /// Once a frame.
    void Update();
    /// Fades the label out if it is on its way in or at rest.
    void ForceClear();
    GuiText& Label() const;

private:
    /// The share of `seconds` that the state has lasted, with this frame.
    float Advance(float seconds);
    /// From 0, out of sight, to 1, at rest.
    void Place(float share) const;
    void SetOpacity(float opacity) const;

    static inline float s_maxWidth = 0.0f; ///< of any label so far, so that all of them start level
    static inline const bool s_restoredOnReset = Statics::RestoreOnReset(s_maxWidth);

    Handle<GuiText> m_text;
    bool m_canSlide = true;
    eState m_state = eState::None;
    Vector3 m_initPosition; ///< local, so it follows the stretch of the screen
    float m_timeCnt = 0.0f;
};

} // namespace TQ_SnowboardGame::UI
