/*
 * Writes the name of the latest flip, spin, grab or grind on one label; a new grab or grind, or
 * the end of a name's time, moves the old name to a second label. OnTrickChanged compares the
 * trick with m_seen to find what is new. Delayed calls do the rest: they give the label back after
 * a flip and blank both labels in turn.
 */
#include "ingame/score/TrickNames.h"

#include "engine/gui/GuiText.h"
#include "ingame/hud/HUDParts.h"
#include "scoring/tricks/SnowboardScoringTrick.h"

namespace TQ_SnowboardGame::UI {

void TrickNames::Describe(TypeBuilder<TrickNames>& type) {
    type.Name("TQ_SnowboardGame.UI.TrickNames").Base<Component>();
    // CallAfter and CancelCalls get these methods by name, so the strings here and there have to
    // match.
    type.Method("HideCurrentTrick", &TrickNames::HideCurrentTrick);
    type.Method("HidePreviousTrick", &TrickNames::HidePreviousTrick);
    type.Method("ShowTrickBeforeFlip", &TrickNames::ShowTrickBeforeFlip);
}

void TrickNames::OnCreate() {
    m_currentTrickText = &HUDParts::Part<GuiText>(GetObject(), "TOP/TRICKS/TRICK_CURRENT_TEXT");
    m_previousTrickText = &HUDParts::Part<GuiText>(GetObject(), "TOP/TRICKS/TRICK_PREVIOUS_TEXT");
    ClearTrickNames();
}

void TrickNames::OnTrickChanged(const SnowboardScoringTrick& trick) {
    if (trick.MyUID() != m_seen.uid)
        ResetPreviousValues();
    const Seen now{trick.MyUID(), trick.FlipCount(), trick.HalfSpinCount(), trick.CurrentGrab(), trick.CurrentGrind()};
    const Seen before = std::exchange(m_seen, now);

    // Just one change is named per call, in this order; m_seen has taken in the others already, so
    // they are not named later. Letting go of a grab changes no label by itself.
    if (now.flips != before.flips)
        ShowFlip(trick);
    else if (now.halfSpins != before.halfSpins)
        ShowSpin(trick);
    else if (now.grab != before.grab && now.grab != eGrabType::None)
        ShowGrab(trick);
    else if (now.grind != before.grind)
        ShowGrind(trick);
    else
        return;
    Rearm("HideCurrentTrick", SHOW_TRICK_TIME);
}

void TrickNames::ResetPreviousValues() {
    m_seen = {};
    m_beforeFlipTrickName.clear();
}

void TrickNames::ShowFlip(const SnowboardScoringTrick& trick) {
    m_currentTrickText->SetText(trick.GetFlipName());
    m_beforeFlipTrickName = trick.GetGrabName(true);
    // With no grab name to return to, the flip keeps the label until HideCurrentTrick.
    m_isShowingFlip = !m_beforeFlipTrickName.empty();
    CancelCalls("ShowTrickBeforeFlip");
    if (m_isShowingFlip)
        CallAfter(SHOW_BACKFLIP_TIME, "ShowTrickBeforeFlip");
}

void TrickNames::ShowSpin(const SnowboardScoringTrick& trick) {
    noSpinGrabName = trick.GetGrabName(false);
    if (m_isShowingFlip)
        m_beforeFlipTrickName = trick.GetGrabName(true);
    else
        m_currentTrickText->SetText(trick.GetGrabName(true));
}

void TrickNames::ShowGrab(const SnowboardScoringTrick& trick) {
    // Comes before ShowSpin, which overwrites noSpinGrabName with the new grab's name.
    if (!m_currentTrickText->Text().empty())
        ShowPrevious(noSpinGrabName.empty() ? m_currentTrickText->Text() : noSpinGrabName);
    ShowSpin(trick);
}

void TrickNames::ShowGrind(const SnowboardScoringTrick& trick) {
    ShowPrevious(m_currentTrickText->Text());
    m_currentTrickText->SetText(trick.GetGrindName());
}

void TrickNames::ShowTrickBeforeFlip() {
    m_isShowingFlip = false;
    ShowPrevious(m_currentTrickText->Text());
    m_currentTrickText->SetText(m_beforeFlipTrickName);
    // Counts afresh: after a flip at 0 s, the grab's name comes at 0.66 s and moves to the
    // previous label at 3.66 s, if nothing else changes.
    Rearm("HideCurrentTrick", SHOW_TRICK_TIME);
}

void TrickNames::ShowPrevious(std::string_view name) {
    // An empty name leaves the previous label and its timer as they are.
    if (name.empty())
        return;
    m_previousTrickText->SetText(name);
    Rearm("HidePreviousTrick", SHOW_TRICK_TIME);
}

void TrickNames::HideCurrentTrick() {
    ShowPrevious(m_currentTrickText->Text());
    m_currentTrickText->SetText({});
}

void TrickNames::HidePreviousTrick() {
    m_previousTrickText->SetText({});
}

void TrickNames::ClearTrickNames() {
    // A call left pending could write on the labels again.
    CancelCalls();
    m_isShowingFlip = false;
    noSpinGrabName.clear();
    m_currentTrickText->SetText({});
    m_previousTrickText->SetText({});
}

void TrickNames::Rearm(std::string_view method, float seconds) {
    CancelCalls(method);
    CallAfter(seconds, method);
}

} // namespace TQ_SnowboardGame::UI
