#pragma once

#include "common/TQSingleton.h"
#include "host/device/HostDevice.h"

namespace TQPlugin {

/// Facts about the running application, and the actions that concern it as a whole.
/// An instance is needed only to hear of the back key.
class TQApplication : public TQPattern::TQSingleton<TQApplication> {
public:
    enum class ePlatform { iOS, TVOS, GooglePlay, AmazonStore, WindowsStore, Standalone, LeiaLoft };
    enum class eDeviceType { Unknown, Phone, Tablet, TV };
    enum class eSocialPlatform { none, facebook, twitter, instagram, discord, youtube };

    friend EnumNames DescribeEnum(ePlatform) {
        return NamesInOrder({"iOS", "TVOS", "GooglePlay", "AmazonStore", "WindowsStore", "Standalone", "LeiaLoft"});
    }
    friend EnumNames DescribeEnum(eDeviceType) { return NamesInOrder({"Unknown", "Phone", "Tablet", "TV"}); }
    friend EnumNames DescribeEnum(eSocialPlatform) {
        return NamesInOrder({"none", "facebook", "twitter", "instagram", "discord", "youtube"});
    }

    static void Describe(TypeBuilder<TQApplication>& type);

    static bool isEditor() { return HostDevice::IsEditor(); }
    static bool isPlaying() { return Engine::Exists(); }
    static bool isWebPlayer() { return false; }
    static NetworkReachability internetReachability() { return HostDevice::Reachability(); }
    static bool IsOnline() { return internetReachability() != NetworkReachability::NotReachable; }
    static ePlatform Platform() { return ePlatform::GooglePlay; }
    static eDeviceType DeviceType();
    static bool PlatformSupportsQualitySettings() { return true; }
    static bool DoesPlatformSupportMemoryCleanup() { return true; }

    /// Unloads the assets that nothing holds any more.
    static Routine CleanupMemory();
    static Routine WaitForSeconds(float seconds);
    /// Saves the next frame that is drawn as a PNG file, `superSize` times as wide and as high.
    static void CaptureScreenshot(const std::string& fileName, int superSize);

    /// True when the path of any scene contains that text.
    static bool DoesBuildContainsScene(std::string_view sceneName);
    static const std::string& activeSceneName() { return Scenes::Current(); }
    static void LoadScene(std::string_view sceneName) { Scenes::Load(sceneName); }
    static std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view sceneName) {
        return Scenes::LoadInBackground(sceneName);
    }

    static void OpenURL(const std::string& url);
    /// Waits for a cloud upload that is under way.
    static void Quit();

    void Tick() override;

    Event<> OnDeviceBack;
};

} // namespace TQPlugin
