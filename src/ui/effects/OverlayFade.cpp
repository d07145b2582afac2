/*
 * Runs one tween over the overlay's tint and hands its completion to the derived class.
 */
#include "ui/effects/OverlayFade.h"

#include "engine/gui/GuiElement.h"
#include "engine/scene/Tween.h"

namespace TQ_SnowboardGame::UI {

void OverlayFade::StartFade(eFadeState direction, float seconds) {
    fadeState = direction;
    const auto apply = [this, direction](float t) { SetAlpha(direction == eFadeState::In ? t : 1.0f - t); };
    apply(0.0f);
    Stop(m_tween);
    const auto complete = [this] {
        // Cleared before the hook, because OnFadeComplete may call StartFade, which stores a new
        // id that must not be wiped afterwards.
        m_tween = {};
        OnFadeComplete();
    };
    m_tween = Tween{.seconds = seconds, .ease = Ease::SineInOut, .onComplete = complete}.Start(*this, apply);
}

void OverlayFade::SetAlpha(float alpha) {
    if (GuiElement* overlay = GetComponent<GuiElement>())
        overlay->tint = kWhite.WithAlpha(alpha);
}

} // namespace TQ_SnowboardGame::UI
