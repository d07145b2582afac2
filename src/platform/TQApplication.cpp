/*
 * Gathers application-wide actions as static functions that pass the work on to the engine, the
 * device or the plugin hub. Two parts hold logic of their own: quitting, which may wait for a
 * cloud save, and the back key, which Tick watches on the instance.
 */
#include "platform/TQApplication.h"

#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "host/device/Screenshot.h"
#include "host/device/SystemLinks.h"
#include "platform/TQPlugins.h"
#include "platform/cloud/TQCloud.h"
#include "platform/device/TQEtcetera.h"
#include "platform/games/TQGameNetwork.h"
#include "platform/services/TQActivityView.h"

namespace TQPlugin {
namespace {

constexpr float kUploadSpinnerSeconds = 10.0f;

// Returns at once; the quitting happens later, in whichever cloud event comes first. A failed
// upload is logged and quits as well, so an error does not keep the player in the game.
void QuitAfterUpload(TQActivityView& spinner) {
    spinner.SetActivityViewEnabled(true, kUploadSpinnerSeconds);

    const auto finish = [&spinner] {
        spinner.SetActivityViewEnabled(false, 0.0f);
        Engine::Quit();
    };
    TQCloud::OnCloudSaveUploaded.Subscribe(&spinner, finish);
    // Takes its own copy of `finish`, since the local one is gone by the time the event is raised.
    TQCloud::OnCloudSaveUploadError.Subscribe(&spinner,
                                              [finish](TQCloud::eTQCloudSaveUploadError error, const std::string&) {
                                                  Log::Error("OnCloudSaveUploadError::aError:{}", EnumToString(error));
                                                  finish();
                                              });
}

} // namespace

void TQApplication::Describe(TypeBuilder<TQApplication>& type) {
    type.Name("TQPlugin.TQApplication").Base<Component>();
}

TQApplication::eDeviceType TQApplication::DeviceType() {
    // Size is tested first, so a large device counts as a tablet even if it is also a TV.
    if (TQEtcetera::isLargeDevice())
        return eDeviceType::Tablet;
    return TQEtcetera::IsAmazonFireTV() || TQEtcetera::IsGoogleTV() ? eDeviceType::TV : eDeviceType::Phone;
}

Routine TQApplication::CleanupMemory() {
    Resources::UnloadUnused();
    co_await Wait::NextFrame();
}

Routine TQApplication::WaitForSeconds(float seconds) {
    co_await Wait::Seconds(seconds);
}

void TQApplication::CaptureScreenshot(const std::string& fileName, int superSize) {
    Log::Info("Capturing screenshot:{}", fileName);
    Screenshot::SaveNextFrame(fileName, superSize);
}

bool TQApplication::DoesBuildContainsScene(std::string_view sceneName) {
    // Part of a name is enough: "Park" also matches a path that contains "SkatePark".
    return std::ranges::any_of(Resources::List("Scenes", ".json"),
                               [sceneName](const std::string& path) { return Contains(path, sceneName); });
}

void TQApplication::OpenURL(const std::string& url) {
    SystemLinks::Open(url);
}

void TQApplication::Quit() {
    const TQPlugins* hub = TQPlugins::Instance();
    // The hub is tested first because the rest is read through it. Without a hub, a signed-in
    // player or a running upload, the game quits directly.
    if (hub && hub->GameNetwork()->IsAuthenticated() && hub->Cloud()->State() == TQCloud::eTQCloudState::uploading)
        QuitAfterUpload(*hub->ActivityView());
    else
        Engine::Quit();
}

void TQApplication::Tick() {
    // Reacts to the release, so holding the key down does not raise the event again and again.
    if (Input::GetKey(Key::Escape).released)
        OnDeviceBack.Raise();
}

} // namespace TQPlugin
