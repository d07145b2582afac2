#pragma once

#include "engine/scene/Component.h"
#include "riding/tricks/SnowboardGrabTrick.h"
#include "riding/tricks/SnowboardGrindTrick.h"

class GuiText;

namespace TQ_SnowboardGame {
class SnowboardScoringTrick;
}

namespace TQ_SnowboardGame::UI {

/// Names the trick in hand as it grows, and the one before it, on the HUD's screen.
class TrickNames : public Component {
public:
    static constexpr float SHOW_TRICK_TIME = 3.0f;     ///< seconds that a name stays on each label
    static constexpr float SHOW_BACKFLIP_TIME = 0.66f; ///< seconds before a flip gives the label back to the grab

    static void Describe(TypeBuilder<TrickNames>& type);

    void OnCreate() override;

    void OnTrickChanged(const SnowboardScoringTrick& trick);
    void OnTrickLanded() { noSpinGrabName.clear(); }
    void ClearTrickNames();
    void ResetPreviousValues();

private:
    /// What a trick's name is made of.
    struct Seen {
        int uid = -1;
        int flips = 0;
        int halfSpins = 0;
        eGrabType grab = eGrabType::None;
        eGrindType grind = eGrindType::None;
    };

    void ShowFlip(const SnowboardScoringTrick& trick);
    void ShowSpin(const SnowboardScoringTrick& trick);
    void ShowGrab(const SnowboardScoringTrick& trick);
    void ShowGrind(const SnowboardScoringTrick& trick);
    void ShowTrickBeforeFlip();
    void ShowPrevious(std::string_view name);
    void HideCurrentTrick();
    void HidePreviousTrick();
    /// In place of the call that is pending.
    void Rearm(std::string_view method, float seconds);

    Handle<GuiText> m_currentTrickText;
    Handle<GuiText> m_previousTrickText;
    Seen m_seen;
    std::string noSpinGrabName;
    std::string m_beforeFlipTrickName;
    bool m_isShowingFlip = false;
};

} // namespace TQ_SnowboardGame::UI
