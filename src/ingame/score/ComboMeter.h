#pragma once

#include "engine/scene/Component.h"
#include "ingame/score/SnowboardScoringComboSlider.h"

class AudioClip;
class AudioSource;
class ClipPlayer;

namespace TQ_SnowboardGame {
class SnowboardScoringMultiplier;
}

namespace TQ_SnowboardGame::UI {

class AutoShake;

/// The three labels of the HUD's screen that show a combo level above 1, and the sounds of its rise and fall.
class ComboMeter : public Component {
public:
    static constexpr float LAST_NO_BONUS_TIME_DELAY = 1.0f; ///< seconds at level 1 before the labels fade

    static void Describe(TypeBuilder<ComboMeter>& type);

    void OnCreate() override;

    /// Once a frame; null while there is no rider.
    void Update(const SnowboardScoringMultiplier* multiplier);
    void OnTrickConsumed(const SnowboardScoringMultiplier& multiplier) const;
    /// For the rest of the run.
    void Hide() const;

private:
    std::array<SnowboardScoringComboSlider*, 3> Sliders();
    void ShowCombo(const SnowboardScoringMultiplier& multiplier);
    void EndCombo();

    SnowboardScoringComboSlider m_comboBonusSlider;
    SnowboardScoringComboSlider m_comboMultiplierSlider;
    SnowboardScoringComboSlider m_xMultiplierSlider;
    Handle<ClipPlayer> m_xAnimation; ///< empty when the quality preset keeps the interface still
    Handle<AutoShake> m_xShake;
    int m_lastUIMultiplier = -1;
    std::optional<float> m_lastNoBonusTimeMult; ///< game time at which the level was first seen back at 1

    Handle<AudioSource> multiplierAudioSource;
    std::shared_ptr<AudioClip> multiplierClipGain;
    std::shared_ptr<AudioClip> multiplierClipLost;
};

} // namespace TQ_SnowboardGame::UI
