/*
 * Runs one label through None, SlidingIn, Active and Fade, and back to None. SetState sets up the
 * state being entered, and Update moves the timed ones on and ends them through SetState again.
 * Advance measures the time for both effects, while Place and SetOpacity turn the share into what
 * is seen.
 */
#include "ingame/score/SnowboardScoringComboSlider.h"

#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiText.h"
#include "ingame/SnowboardDeviceQuality.h"

namespace TQ_SnowboardGame::UI {

namespace {

constexpr float c_leftOffsetMult = 2.0f; ///< label widths
constexpr float c_slideInTime = 0.2f;    ///< seconds
constexpr float c_fadeTime = 0.2f;       ///< seconds

} // namespace

// The label must stand at its resting place when the slider is made, since this position is where
// every slide ends.
SnowboardScoringComboSlider::SnowboardScoringComboSlider(GuiText& text, bool canSlide)
    : m_text(&text), m_canSlide(canSlide), m_initPosition(text.GetTransform().LocalPosition()) {
    s_maxWidth = std::max(s_maxWidth, text.Width());
}

GuiText& SnowboardScoringComboSlider::Label() const {
    return *m_text;
}

void SnowboardScoringComboSlider::SetState(eState state) {
    switch (state) {
    case eState::None:
        Place(0.0f);
        SetOpacity(1.0f);
        m_text->GetObject().SetActive(false);
        break;
    case eState::SlidingIn:
        // A wrong order is only logged; the state changes all the same.
        if (m_state != eState::None)
            Log::Warning("How can it slide without being none?");
        break;
    case eState::Active:
        Place(1.0f);
        SetOpacity(1.0f);
        break;
    case eState::Fade:
        if (m_state != eState::Active)
            Log::Warning("How can it fade without being active?");
        break;
    }
    // Each state counts its time from zero, even if it is set again.
    m_timeCnt = 0.0f;
    m_state = state;
}

void SnowboardScoringComboSlider::Update() {
    if (m_state == eState::SlidingIn) {
        const float share = Advance(c_slideInTime);
        if (share < 1.0f)
            Place(share);
        else
            SetState(eState::Active);
        // The label is switched on only after it has been placed, so it does not flash at a wrong
        // position.
        m_text->GetObject().SetActive(true);
    } else if (m_state == eState::Fade) {
        const float share = Advance(c_fadeTime);
        if (share < 1.0f)
            SetOpacity(1.0f - share);
        else
            SetState(eState::None);
    }
}

void SnowboardScoringComboSlider::ForceClear() {
    // Two steps in a row: a label that is sliding in is first put at rest and then fades at once,
    // which keeps to the order SetState expects.
    if (m_state == eState::SlidingIn)
        SetState(eState::Active);
    if (m_state == eState::Active)
        SetState(eState::Fade);
}

float SnowboardScoringComboSlider::Advance(float seconds) {
    // A full share at once makes the slide or fade end on its first update.
    if (!SnowboardDeviceQuality::HasHUDBonusSlidingEffect())
        return 1.0f;
    // Dividing by the scale undoes slow motion: a delta of 0.01 at half speed counts as 0.02. At
    // scale 0 nothing is added, which avoids the division and holds the effect during a pause.
    if (Time::Scale() > 0.0f)
        m_timeCnt += Time::Delta() / Time::Scale();
    return m_timeCnt / seconds;
}

void SnowboardScoringComboSlider::Place(float share) const {
    // With a widest label of 100, share 0 lies 200 to the left, share 0.25 lies 150, and share 1
    // is the resting place. A label that cannot slide is never moved.
    if (m_canSlide)
        m_text->GetTransform().SetLocalPosition(m_initPosition -
                                                kRight * c_leftOffsetMult * s_maxWidth * (1.0f - share));
}

void SnowboardScoringComboSlider::SetOpacity(float opacity) const {
    // Through a group, so that the label's plate fades with it.
    m_text->GetObject().GetOrAddComponent<GuiGroup>().opacity = opacity;
}

} // namespace TQ_SnowboardGame::UI
