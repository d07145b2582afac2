#pragma once

#include "engine/scene/Component.h"

/// Keeps the audio-processing session in step with the application.
class DolbyManager : public Component {
public:
    static void Describe(TypeBuilder<DolbyManager>& type);

    void OnBegin() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;
    void OnAppQuit() override;
};
