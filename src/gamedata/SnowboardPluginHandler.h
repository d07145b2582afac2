#pragma once

#include "engine/scene/Component.h"

namespace TQ_SnowboardGame {

/// Sets the platform services up for this game, once the hub has created them: quality, ads, crash reporting, the
/// review prompt and analytics. A TV box gets neither ads nor analytics.
class SnowboardPluginHandler : public Component {
public:
    static void Describe(TypeBuilder<SnowboardPluginHandler>& type);

    /// Made on first use, and kept for the run.
    static SnowboardPluginHandler* GetInstance();

    void OnCreate() override;

    /// Needs the hub. Later calls do nothing.
    void Initialize();
    void OnRemoteConfigInitComplete();
    void ScheduleLocalNotification() {}

    /// Raised when the store has a newer version. The screen that shows the popup clears it.
    bool showVersionPopup = false;

private:
    void OnShowVersionCheckPopup() { showVersionPopup = true; }
    void StartAds();
    void LoadPelluxConfig();
    void InitializePellux();
    void OnPelluxAdsInitialized(bool isReady);
    void OnInitPelluxSuccess();
    void OnInitPelluxError() const;
    static Routine WaitAndLoadBanner();
    static void InitializePelluxModules();

    static inline Handle<SnowboardPluginHandler> sInstance;

    bool hasInitialized = false;
    bool hasPelluxInitialized = false;
};

} // namespace TQ_SnowboardGame
