/*
 * Drives the combo labels from the scorer's multiplier, once a frame. A level above 1 goes to
 * ShowCombo, which slides the labels in, shakes the multiplier when time runs short and marks each
 * change of level. A level of 1 or less goes to EndCombo, which waits a moment and then fades
 * them. The sliders hold the state of each label, and both paths decide by that state what may
 * start, so they can be called on every frame.
 */
#include "ingame/score/ComboMeter.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiText.h"
#include "framework/quality/TQQualitySettings.h"
#include "gamedata/Namespace.h"
#include "ingame/hud/HUDParts.h"
#include "scoring/tricks/SnowboardScoringMultiplier.h"
#include "ui/effects/AutoShake.h"

namespace TQ_SnowboardGame::UI {

using namespace HUDParts;
using eState = SnowboardScoringComboSlider::eState;

void ComboMeter::Describe(TypeBuilder<ComboMeter>& type) {
    type.Name("TQ_SnowboardGame.UI.ComboMeter").Base<Component>();
}

void ComboMeter::OnCreate() {
    const SceneObject& combo = Child(GetObject(), "COMBO");
    // All three sliders are made before any is placed, because each start position depends on the
    // widest label made so far.
    m_comboBonusSlider = {Part<GuiText>(combo, "COMBOBONUS_TEXT"), true};
    m_comboMultiplierSlider = {Part<GuiText>(combo, "MULTIPLIER_TEXT"), true};
    m_xMultiplierSlider = {Part<GuiText>(combo, "X_PIVOT/X_TEXT"), true};
    // None puts the labels out of sight and switches them off until the first combo.
    for (SnowboardScoringComboSlider* slider : Sliders())
        slider->SetState(eState::None);

    m_xShake = &Part<AutoShake>(combo, "X_PIVOT");
    // Without this player the changes of level are silent as well as still, since ShowCombo plays
    // sound and clip under one condition.
    if (TQQualitySettings::uiAnimationActive)
        m_xAnimation = &Part<ClipPlayer>(combo, "X_PIVOT");

    multiplierAudioSource = &AddAudioSource(GetObject());
    multiplierClipGain = LoadClip("ingame_multiplier_gain");
    multiplierClipLost = LoadClip("ingame_multiplier_lost");
}

std::array<SnowboardScoringComboSlider*, 3> ComboMeter::Sliders() {
    return {&m_comboBonusSlider, &m_comboMultiplierSlider, &m_xMultiplierSlider};
}

void ComboMeter::Update(const SnowboardScoringMultiplier* multiplier) {
    if (multiplier && multiplier->UIMultiplier() > 1)
        ShowCombo(*multiplier);
    else if (multiplier)
        EndCombo();
    // The sliders go on even without a multiplier, so a slide or fade that has begun still ends
    // when the rider is gone.
    for (SnowboardScoringComboSlider* slider : Sliders())
        slider->Update();
}

void ComboMeter::ShowCombo(const SnowboardScoringMultiplier& multiplier) {
    const int level = multiplier.UIMultiplier();
    GuiText& label = m_xMultiplierSlider.Label();
    // Any frame above level 1 cancels the wait that EndCombo may have begun.
    m_lastNoBonusTimeMult.reset();
    label.SetText(fmt::format("{}X", level));

    if (multiplier.GetNormalizedTimeBeforeReduction() < SnowboardScoringMultiplier::NORMALIZED_TIME_TO_SHAKE)
        m_xShake->Shake();
    else
        m_xShake->StopShake();

    // The level is stored whether or not the change is shown. Going from 2 to 3 plays the gain and
    // X_UP, from 3 to 2 the loss and X_DOWN; a change while the label is hidden passes without
    // either and is not made up for later.
    const int previous = std::exchange(m_lastUIMultiplier, level);
    if (level != previous && m_xAnimation && !label.IsHidden()) {
        PlayClip(*multiplierAudioSource, level > previous ? multiplierClipGain : multiplierClipLost);
        m_xAnimation->Play(level > previous ? "X_UP" : "X_DOWN");
    }
    for (SnowboardScoringComboSlider* slider : Sliders()) {
        // Only a label at None may start. One that is still fading finishes first and slides in on
        // a later frame.
        if (slider->State() == eState::None)
            slider->SetState(eState::SlidingIn);
    }
}

void ComboMeter::EndCombo() {
    m_lastUIMultiplier = 0;
    if (m_comboMultiplierSlider.State() == eState::Active) {
        // The first frame at rest notes the time and later ones keep it. If that was at 10.0
        // seconds, the labels stay up to and including 11.0 and fade on the first frame after it.
        m_lastNoBonusTimeMult = m_lastNoBonusTimeMult.value_or(Time::Now());
        // Returning here holds back the other two labels as well, so that the three fade together.
        if (Time::Now() - *m_lastNoBonusTimeMult <= LAST_NO_BONUS_TIME_DELAY)
            return;
        m_lastNoBonusTimeMult.reset();
        m_comboMultiplierSlider.SetState(eState::Fade);
    }
    // Fade takes the label out of Active, so the loss sound plays once and not on every frame of
    // the fade.
    if (m_comboBonusSlider.State() == eState::Active) {
        m_comboBonusSlider.SetState(eState::Fade);
        PlayClip(*multiplierAudioSource, multiplierClipLost);
    }
    if (m_xMultiplierSlider.State() == eState::Active)
        m_xMultiplierSlider.SetState(eState::Fade);
}

void ComboMeter::OnTrickConsumed(const SnowboardScoringMultiplier& multiplier) const {
    if (multiplier.UIMultiplier() > 1 && m_xAnimation)
        m_xAnimation->Play("X_CONSUME");
}

void ComboMeter::Hide() const {
    if (!m_xMultiplierSlider.Label().IsHidden())
        Gui::Hide(Child(GetObject(), "COMBO"), true);
}

} // namespace TQ_SnowboardGame::UI
