/*
 * Answers questions about the device by forwarding them to the host layer, and gives a fixed
 * neutral answer when not on Android. Queries pass through HasPlugin, either directly or by way of
 * DeviceManufacturer and DeviceModel, so the host's device details are read on Android alone. The
 * Amazon checks build on one another: the maker first, then a model prefix or the API level.
 * Spinner and permission requests take the same gate and do nothing when it is closed.
 */
#include "platform/device/TQEtcetera.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Text.h"
#include "host/device/HostDevice.h"
#include "host/device/HostPermissions.h"
#include "host/overlay/SystemOverlay.h"
#include "platform/device/TQSystemStrings.h"

namespace {

// 128 * 1,048,576 = 134,217,728 bytes. IsLowMemory tests with less-than, so exactly this much
// available memory does not count as low.
constexpr std::int64_t kLowMemoryBytes = 128 << 20;

/// Also announces the bridge, on its first use.
bool HasPlugin() {
    static bool isAnnounced = false;
    // exchange sets the flag and returns its old value, so only the first call enters this block.
    if (!std::exchange(isAnnounced, true)) {
        Log::Info("TQEtcetera Initialized!");
        if (HostDevice::IsAndroid())
            Log::Info("TQEtcetera Created! ");
    }
    return HostDevice::IsAndroid();
}

bool IsMadeByAmazon() {
    return ToLower(TQEtcetera::DeviceManufacturer()) == "amazon";
}

bool IsAmazonModel(std::string_view prefix) {
    // Only the model is lowercased here, so the prefix must be given in lower case. A model "AFTM"
    // becomes "aftm" and matches both "aft" and "aftm".
    return IsMadeByAmazon() && ToLower(TQEtcetera::DeviceModel()).starts_with(prefix);
}

} // namespace

bool TQEtcetera::isTablet() {
    return HasPlugin() && HostDevice::IsTablet();
}

bool TQEtcetera::isLargeDevice() {
    return HasPlugin() && HostDevice::HasLargeScreen();
}

bool TQEtcetera::IsGoogleTV() {
    return HasPlugin() && HostDevice::IsGoogleTV();
}

bool TQEtcetera::IsAmazonFireTV() {
    return IsAmazonModel("aft");
}

bool TQEtcetera::IsAmazonFireTVLite() {
    if (!HasPlugin())
        return false;
    // Screens ask this again and again, some in every frame: the same line is written only once.
    static std::string loggedModel;
    static std::string loggedManufacturer;
    // Both strings start empty, so the first model or maker that is not empty gets logged, and
    // later calls stay quiet until one of them changes.
    if (loggedModel != DeviceModel() || loggedManufacturer != DeviceManufacturer()) {
        loggedModel = DeviceModel();
        loggedManufacturer = DeviceManufacturer();
        Log::Info("Model: {} Manu: {}", loggedModel, loggedManufacturer);
    }
    return IsAmazonModel("aftm");
}

bool TQEtcetera::IsAmazonCrapyOS() {
    if (!HasPlugin())
        return false;
    const int apiLevel = OSSDKVersion();
    Log::Info("Manuf: {} SDK: {}", DeviceManufacturer(), apiLevel);
    // Only API levels 20 and 21 on an Amazon device count; 19 and 22 give false.
    return IsMadeByAmazon() && (apiLevel == 20 || apiLevel == 21);
}

std::string TQEtcetera::DeviceModel() {
    return HasPlugin() ? HostDevice::Model() : "";
}

std::string TQEtcetera::DeviceManufacturer() {
    return HasPlugin() ? HostDevice::Manufacturer() : "";
}

int TQEtcetera::OSSDKVersion() {
    return HasPlugin() ? HostDevice::ApiLevel() : 0;
}

std::string TQEtcetera::getScreenLayoutString() {
    if (!HasPlugin())
        return "UNKNOWN";
    return HostDevice::HasLargeScreen() ? "LARGE" : "NORMAL";
}

int TQEtcetera::getDensityDpi() {
    return HasPlugin() ? HostDevice::DensityDpi() : 0;
}

std::string TQEtcetera::getCPUInfo() {
    return HasPlugin() ? HostDevice::ProcessorDescription() : "";
}

std::optional<std::string> TQEtcetera::getIPAddress() {
    // Unlike the other text queries, this one tells "not on Android" apart from an empty address,
    // by returning nullopt.
    return HasPlugin() ? std::optional(HostDevice::IpAddress(true)) : std::nullopt;
}

std::int64_t TQEtcetera::GetSystemAvailableMemory() {
    return HasPlugin() ? HostDevice::AvailableMemoryBytes() : 0;
}

int TQEtcetera::GetMemoryClass() {
    return HasPlugin() ? HostDevice::MemoryClassMegabytes() : 0;
}

bool TQEtcetera::IsLowMemory() {
    return HasPlugin() && HostDevice::AvailableMemoryBytes() < kLowMemoryBytes;
}

int TQEtcetera::GetGLVersion() {
    return HasPlugin() ? HostDevice::GlVersion() : 0;
}

int TQEtcetera::GetRenderTargetCount() {
    return HasPlugin() ? HostDevice::RenderTargetCount() : 0;
}

bool TQEtcetera::IsActivitySpinnerVisible() {
    return HasPlugin() && SystemOverlay::IsSpinnerVisible();
}

void TQEtcetera::SetActivitySpinnerVisible(bool visible, const std::string& message, int autoCloseDelayMs) {
    if (!HasPlugin())
        return;
    // The overlay takes seconds: a delay of 1500 ms is passed on as 1.5. Hiding ignores both the
    // message and the delay.
    if (visible)
        SystemOverlay::ShowSpinner(message, static_cast<float>(autoCloseDelayMs) / 1000.0f);
    else
        SystemOverlay::HideSpinner();
}

bool TQEtcetera::CheckApplicationPermission(const std::string& permission) {
    return HasPlugin() && HostPermissions::IsGranted(permission);
}

bool TQEtcetera::ShouldShowPermissionDialog(const std::string& permission) {
    return HasPlugin() && HostPermissions::WasRefused(permission);
}

// The request code is not used, and no answer is returned here; CheckApplicationPermission reads
// the current state.
void TQEtcetera::RequestPermission(const std::string& permission, int /*requestCode*/) {
    if (HasPlugin())
        HostPermissions::Request(permission);
}

void TQEtcetera::SetLocalizationMap(const std::string& key) {
    const std::optional<std::string> text = TQPlugin::TQSystemStrings::GetKey(key);
    // An unknown key has no text, and then nothing is handed over.
    if (HasPlugin() && text)
        HostPermissions::SetText(key, *text);
}

bool TQEtcetera::GetSharedPreferencesBoolean(const std::string& key) {
    // The flag is kept as an integer, and any value other than 0 counts as true.
    return HasPlugin() && Preferences::GetInt(key) != 0;
}
