#pragma once

#include "ui/effects/OverlayFade.h"

namespace TQ_SnowboardGame::UI {

/// The white-out of a run: covers the screen, calls back, clears again and switches its object off. It does so once as
/// it begins, unless it has been told to fade by then; in the tutorial it switches itself off instead.
class FadeInOut : public OverlayFade {
public:
    static void Describe(TypeBuilder<FadeInOut>& type);

    void OnBegin() override;

    void SetFadeIn();
    void SetFadeOut();
    /// For the end of a game: covers the screen and silences the sound as the game exits, and stays so.
    void SetDelayedFadeIn();
    void AudioFadeOut();

    float fadeInSimulationTime = 3.0f;  ///< twice the seconds of the fade to opaque
    float fadeOutSimulationTime = 5.0f; ///< eight times the seconds of the fade to clear
    Handle<Component> callBackScript;
    std::string fadeInCallBackFunction;
    bool shouldFadeOut = true;

private:
    void OnFadeComplete() override;
};

} // namespace TQ_SnowboardGame::UI
