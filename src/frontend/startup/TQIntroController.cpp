#include "frontend/startup/TQIntroController.h"

#include "engine/core/Screen.h"
#include "engine/render/RenderQuality.h"
#include "engine/scene/Scenes.h"
#include "gamedata/SnowboardConst.h"
#include "host/device/HostDevice.h"
#include "ingame/SnowboardDeviceQuality.h"
#include "platform/device/DEVICE.h"
#include "ui/popup/PopUpController.h"

namespace TQ_SnowboardGame::UI {

namespace {

constexpr int kWideScreen = 1280;
constexpr int kLoweredHeight = 720;

/// Pixels are dear on a TV box and on a software renderer. A desktop's GPU can fill whatever window it is given.
bool MustSavePixels() {
    if (Screen::Width() < kWideScreen || !HostDevice::IsAndroid() || SnowboardDeviceQuality::HasShieldEffects())
        return false;
    return UIController::isTV() || !HostDevice::HasHardwareGpu();
}

/// Only the world is drawn smaller; the window keeps its size, and the interface its sharpness.
void LowerResolution() {
    Log::Info("Old Screen Size: {}x{}", Screen::Width(), Screen::Height());
    const float scale = kLoweredHeight / Screen::Size().y;
    const int width = RoundToInt(Screen::Size().x * scale);
    Log::Info("Applying new size: {}x{}", width, kLoweredHeight);
    RenderQuality::Current().maxWorldHeight = kLoweredHeight;
    SnowboardConst::AdjustDeltaRatio(width, kLoweredHeight);
}

} // namespace

void TQIntroController::Describe(TypeBuilder<TQIntroController>& type) {
    type.Name("TQ_SnowboardGame.UI.TQIntroController").Base<UIController>();
}

void TQIntroController::OnBegin() {
    m_stateMachine.AddState(eState::loadPermissions, {});
    m_stateMachine.AddState(eState::init, {Init, [this] { m_stateMachine.SetState(eState::videos); }});
    m_stateMachine.AddState(eState::videos, {[this] { StartRoutine(SetResolutionAndGoOn()); }});
    m_stateMachine.SetState(eState::init);
}

void TQIntroController::Init() {
    DEVICE::ProfileDevice();
    SnowboardConst::InitGlobal();
    Screen::neverSleep = true;
}

Routine TQIntroController::SetResolutionAndGoOn() {
    if (MustSavePixels())
        LowerResolution();
    co_await Wait::NextFrame();
    Log::Info("Screen Size: {}x{}", Screen::Width(), Screen::Height());
    // Only now, so that no popup opens on this scene, which is left at once.
    Scenes::Create("Popups").AddComponent<PopUpController>();
    Scenes::Load(SnowboardConst::INTRO_LOADING);
}

} // namespace TQ_SnowboardGame::UI
