#pragma once

#include "ui/effects/OverlayFade.h"

namespace TQ_SnowboardGame::UI {

/// Fades to opaque, calls back and destroys its object.
class FadeIn : public OverlayFade {
public:
    static void Describe(TypeBuilder<FadeIn>& type);

    void OnBegin() override;
    void StartFading() { StartFade(eFadeState::In, fadeDuration); }

    float fadeDuration = 1.0f;
    float fadeDelay = 0.0f;
    Handle<Component> callBackScript;
    std::string callBackFunction;

private:
    void OnFadeComplete() override;
};

/// Fades to clear and destroys its object.
class FadeOut : public OverlayFade {
public:
    static void Describe(TypeBuilder<FadeOut>& type);

    void OnBegin() override;
    void StartFading() { StartFade(eFadeState::Out, fadeDuration); }

    float fadeDuration = 1.0f;
    float fadeDelay = 0.1f;

private:
    void OnFadeComplete() override { GetObject().Destroy(); }
};

/// Fades to clear, then either destroys its object or goes on fading in and out.
class UIButtonPulsating : public OverlayFade {
public:
    static void Describe(TypeBuilder<UIButtonPulsating>& type);

    void OnBegin() override { SetFadeOut(); }
    void SetFadeIn() { StartFade(eFadeState::In, simulationTime); }
    void SetFadeOut() { StartFade(eFadeState::Out, simulationTime); }

    float simulationTime = 3.0f; ///< seconds each way
    bool destroyOnEnd = true;

private:
    void OnFadeComplete() override;
};

} // namespace TQ_SnowboardGame::UI
