#pragma once

#include "platform/TQPluginBase.h"

struct sServerResponse;

namespace TQPlugin {

/// Tells the player when the store has a newer version than this build.
class TQVersionCheck : public TQPluginBase {
public:
    static constexpr float VERSION_CHECK_INTERVAL = 100.0f; ///< seconds of game time between two downloads
    static constexpr std::string_view PlatformID = "android";
    static constexpr std::string_view TypeID = "lite";

    static inline Event<> ShowPopup;

    static void Describe(TypeBuilder<TQVersionCheck>& type);

    bool IsImplemented() const override { return true; }

    /// The platform and the type are always PlatformID and TypeID, whatever is passed.
    virtual void CheckVersion(std::string_view platform, std::string_view type, const std::string& aVersionCheckURL);
    virtual void CheckVersion(const std::string& aVersionCheckURL);
    virtual void StartVersionCheck(const std::string& aVersionCheckURL);
    /// Within the interval it compares the version that it has once more, instead of downloading.
    virtual void UpdateVersionCheck(const std::string& aVersionCheckURL);
    virtual void CheckAppVersion();
    /// Only on a local network, and only an http or https link.
    virtual void GoToMarket();

private:
    void Callback(const sServerResponse& response);
    void ReadVersionFile(const std::string& text);

    std::string app_version;
    std::string app_url;
    int m_lastJobId = 0;
    double lastInterval = 0.0;
    bool firstTimeCheck = false;
};

} // namespace TQPlugin
