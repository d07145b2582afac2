/*
 * Shows an overlay while the window's aspect ratio is below 0.8 or above 2.0; the limits
 * themselves are accepted.
 */
#include "platform/device/TQScreenWindows.h"

#include "engine/scene/Scenes.h"

namespace TQPlugin {

void TQScreenWindows::Describe(TypeBuilder<TQScreenWindows>& type) {
    type.Name("TQPlugin.TQScreenWindows").Base<TQScreen>();
}

void TQScreenWindows::OnCreate() {
    TQScreen::OnCreate();
    m_screenOverlay = &Scenes::Spawn(DEFAULT_OVERLAY_PATH, &GetObject());
    // LateTick reacts only to changes, so the starting size is checked here, once the overlay
    // exists.
    OnScreenResizeImpl();
}

void TQScreenWindows::OnScreenResizeImpl() {
    const float ratio = AspectRatio();
    Log::Info("{}", ratio);
    m_isScreenError = ratio < c_invalidRatio || ratio > c_invalidHeightRatio;
    m_screenOverlay->SetActive(m_isScreenError);
}

} // namespace TQPlugin
