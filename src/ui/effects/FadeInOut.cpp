/*
 * Fades the screen to opaque, then calls a script by method name and, if shouldFadeOut is set,
 * fades to clear and switches the object off. The delayed variant clears that flag, so the cover
 * stays. The delayed calls go by name, so those strings have to match the names registered in
 * Describe.
 */
#include "ui/effects/FadeInOut.h"

#include "framework/session/TQGame.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardConst.h"
#include "ui/sound/UISoundController.h"

namespace TQ_SnowboardGame::UI {

namespace {

const TQGame* ActiveGame() {
    const TQWorldInfo* world = TQWorldInfo::Instance();
    return world ? world->ActiveGame() : nullptr;
}

} // namespace

void FadeInOut::Describe(TypeBuilder<FadeInOut>& type) {
    type.Name("TQ_SnowboardGame.UI.FadeInOut").Base<OverlayFade>();
    type.Field("fadeInSimulationTime", &FadeInOut::fadeInSimulationTime);
    type.Field("fadeOutSimulationTime", &FadeInOut::fadeOutSimulationTime);
    type.Method("SetFadeIn", &FadeInOut::SetFadeIn);
    type.Method("AudioFadeOut", &FadeInOut::AudioFadeOut);
}

void FadeInOut::OnBegin() {
    // A fade or a pending call means that someone acted before the start. Going on would set
    // shouldFadeOut again and undo SetDelayedFadeIn.
    if (fadeState != eFadeState::None || IsCallPending("SetFadeIn"))
        return;
    if (ActiveGame() && ActiveGame()->GameMode() == eSnowboardGameMode::Tutorial) {
        GetObject().SetActive(false);
        return;
    }
    shouldFadeOut = true;
    SetFadeIn();
}

void FadeInOut::SetFadeIn() {
    StartFade(eFadeState::In, fadeInSimulationTime * 0.5f);
}

void FadeInOut::SetFadeOut() {
    // The default 5 gives 5 * 0.125 = 0.625 seconds, against 3 * 0.5 = 1.5 for the fade to opaque.
    StartFade(eFadeState::Out, fadeOutSimulationTime * 0.125f);
}

void FadeInOut::OnFadeComplete() {
    if (fadeState != eFadeState::In) {
        // The end of the game may have asked for a last fade meanwhile.
        GetObject().SetActive(IsCallPending("SetFadeIn"));
        return;
    }
    if (callBackScript && !fadeInCallBackFunction.empty())
        callBackScript->CallAfter(0.0f, fadeInCallBackFunction);
    if (shouldFadeOut)
        SetFadeOut();
}

void FadeInOut::SetDelayedFadeIn() {
    shouldFadeOut = false;
    // If no fade has started yet, the overlay must be clear during the delay; otherwise its
    // present alpha is left alone.
    if (fadeState == eFadeState::None)
        SetAlpha(0.0f);
    // An exit delay of 4 with the default 5 starts the fade after 4 - 2.5 = 1.5 seconds.
    const float delay = ActiveGame() ? ActiveGame()->ExitGameDelay() - fadeOutSimulationTime * 0.5f : 1.0f;
    CallAfter(delay, "SetFadeIn");
    CallAfter(delay, "AudioFadeOut");
}

void FadeInOut::AudioFadeOut() {
    if (UISoundController* sound = UISoundController::GetInstance())
        sound->SmoothStopInGame();
    StartRoutine(SnowboardConst::VolumeFadeOut());
}

} // namespace TQ_SnowboardGame::UI
