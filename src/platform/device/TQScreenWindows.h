#pragma once

#include "platform/device/TQScreen.h"

namespace TQPlugin {

/// The variant for a desktop store, which covers the game while the window is too narrow or too wide.
class TQScreenWindows : public TQScreen {
public:
    static constexpr float c_invalidRatio = 0.8f;
    static constexpr float c_invalidHeightRatio = 2.0f;
    static constexpr std::string_view DEFAULT_OVERLAY_PATH = "Prefabs/ScreenOverlay_1280";

    static void Describe(TypeBuilder<TQScreenWindows>& type);

    void OnCreate() override;
    bool CanScreenResize() const override { return true; }

protected:
    void OnScreenResizeImpl() override;

private:
    Handle<SceneObject> m_screenOverlay;
};

} // namespace TQPlugin
