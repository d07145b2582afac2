#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// The bridge to the device-information plugin. Off Android it asks nothing, and answers false, 0 or "".
class TQEtcetera {
public:
    static bool isTablet();
    static bool isLargeDevice();
    static bool IsGoogleTV();
    static bool isGoogleTVFeature() { return IsGoogleTV(); }
    static bool IsAmazonFireTV();
    /// The low-end stick.
    static bool IsAmazonFireTVLite();
    static bool IsAmazonTV() { return IsAmazonFireTV() || IsAmazonFireTVLite(); }
    static bool IsTvBox() { return IsGoogleTV() || IsAmazonTV(); }
    static bool IsAmazonCrapyOS();

    static std::string DeviceModel();
    static std::string DeviceManufacturer();
    static int OSSDKVersion();
    static std::string getScreenLayoutString(); ///< "UNKNOWN" off Android
    static int getDensityDpi();
    static std::string getCPUInfo();
    static std::optional<std::string> getIPAddress();

    static std::int64_t GetSystemAvailableMemory();
    static int GetMemoryClass(); ///< megabytes
    static bool IsLowMemory();
    static int GetGLVersion(); ///< major * 65536 + minor
    static int GetRenderTargetCount();

    static bool IsActivitySpinnerVisible();
    static void SetActivitySpinnerVisible(bool visible, const std::string& message, int autoCloseDelayMs);

    static bool CheckApplicationPermission(const std::string& permission);
    static bool ShouldShowPermissionDialog(const std::string& permission);
    static void RequestPermission(const std::string& permission, int requestCode);
    /// Hands the permission dialogs the system text of that key.
    static void SetLocalizationMap(const std::string& key);

    static bool GetSharedPreferencesBoolean(const std::string& key);
};

namespace Velmor {

/// The older copy of the bridge, which the permission test screen calls. It has one more query.
class TQEtcetera : public ::TQEtcetera {
public:
    /// A device without a telephone has none, on Android or off it.
    static std::string getAndroidIMEI() { return ""; }
};

} // namespace Velmor
