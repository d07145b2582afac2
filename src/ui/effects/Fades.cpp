/*
 * Three uses of the overlay fade that differ in how they start and in what completion does. Two
 * wait out a delay, fade once and destroy their object; the third can reverse its fade at each
 * completion.
 */
#include "ui/effects/Fades.h"

namespace TQ_SnowboardGame::UI {

void FadeIn::Describe(TypeBuilder<FadeIn>& type) {
    type.Name("TQ_SnowboardGame.UI.FadeIn").Base<OverlayFade>();
    type.Field("fadeDuration", &FadeIn::fadeDuration);
    type.Field("fadeDelay", &FadeIn::fadeDelay);
    type.Field("callBackScript", &FadeIn::callBackScript);
    type.Field("callBackFunction", &FadeIn::callBackFunction);
}

void FadeIn::OnBegin() {
    // StartFade sets the alpha only once the delay is over, so the overlay has to be made clear
    // here.
    SetAlpha(0.0f);
    CallAfter(fadeDelay, [this] { StartFading(); });
}

void FadeIn::OnFadeComplete() {
    // The call is queued on the target component, not on this one, whose object is destroyed next.
    if (callBackScript && !callBackFunction.empty())
        callBackScript->CallAfter(0.0f, callBackFunction);
    GetObject().Destroy();
}

void FadeOut::Describe(TypeBuilder<FadeOut>& type) {
    type.Name("TQ_SnowboardGame.UI.FadeOut").Base<OverlayFade>();
    type.Field("fadeDuration", &FadeOut::fadeDuration);
    type.Field("fadeDelay", &FadeOut::fadeDelay);
}

void FadeOut::OnBegin() {
    SetAlpha(1.0f);
    CallAfter(fadeDelay, [this] { StartFading(); });
}

void UIButtonPulsating::Describe(TypeBuilder<UIButtonPulsating>& type) {
    type.Name("TQ_SnowboardGame.UI.UIButtonPulsating").Base<OverlayFade>();
    type.Field("simulationTime", &UIButtonPulsating::simulationTime);
    type.Field("destroyOnEnd", &UIButtonPulsating::destroyOnEnd);
}

void UIButtonPulsating::OnFadeComplete() {
    // The flag is read at each completion, so setting it while the object pulsates ends it after
    // the current fade, whichever way that goes. fadeState still holds the direction just
    // finished.
    if (destroyOnEnd)
        GetObject().Destroy();
    else if (fadeState == eFadeState::In)
        SetFadeOut();
    else
        SetFadeIn();
}

} // namespace TQ_SnowboardGame::UI
