#pragma once

#include "engine/core/Statics.h"
#include "platform/TQPluginBase.h"
#include "platform/cloud/TQCloudSave.h"

namespace TQPlugin {

/// Keeps the player's save in step with one copy in the cloud, by comparing the identifiers in their histories.
/// It never touches the game's save: the game answers for that through the hooks below. A back end supplies the
/// reads and writes; this class has none, outside its debug mode.
class TQCloud : public TQPluginBase {
public:
    enum class eTQCloudMode { none, synchronizing, ingame_synched, ingame_unsynched, ingame_conflicted };
    enum class eTQCloudState { idle, downloading, uploading };
    enum class eTQCloudSaveDownloadError { none = -1, deserialization, native, nointernet, timeout };
    enum class eTQCloudSaveUploadError { none = -1, serialization, native, nointernet, timeout };

    friend EnumNames DescribeEnum(eTQCloudMode);
    friend EnumNames DescribeEnum(eTQCloudState);
    friend EnumNames DescribeEnum(eTQCloudSaveDownloadError);
    friend EnumNames DescribeEnum(eTQCloudSaveUploadError);

    static constexpr const char* kSlotKey = "CLOUD_KEY_LITE.txt";
    static constexpr Guid NO_SAVE_GUID{};
    static inline bool CHECK_NETWORK = false;
    static inline bool s_doLogs = false; ///< for the code that keeps a save in the cloud

    /// The record is null for NoCloudSave, and valid during the call only.
    static inline Event<TQCloudSave::eTQCloudSaveState, TQCloudSave*> OnCloudSaveDownloaded;
    static inline Event<eTQCloudSaveDownloadError, const std::string&> OnCloudSaveDownloadError;
    static inline Event<> OnCloudSaveUploaded;
    static inline Event<eTQCloudSaveUploadError, const std::string&> OnCloudSaveUploadError;
    static inline Event<> OnCloudLoginStart;
    static inline Event<bool> OnCloudLoginEnd;
    static inline Event<> OnCloudSignOut;

    // The game's side. Whoever sets one of the functions clears it again.
    /// Save now, with this as the current identifier and the latest of the local history.
    static inline Event<Guid> PerformLocalSaveWithGUID;
    static inline std::function<Guid()> GetLocalSaveGUID;
    static inline std::function<bool()> GetLocalSaveHasUserProgress;
    static inline std::function<bool(Guid)> DoesLocalSaveHistoryContainGuid;

    // The cloud test screen's side: it stands in for the back end while `isDebug` is set.
    static inline std::function<void(const std::string&)> SimulateUpload;
    static inline std::function<void()> SimulateDownload;
    static inline std::function<void()> CancelSimulations;
    static inline const bool s_restoredOnReset =
        Statics::RestoreOnReset(CHECK_NETWORK, s_doLogs, GetLocalSaveGUID, GetLocalSaveHasUserProgress,
                                DoesLocalSaveHistoryContainGuid, SimulateUpload, SimulateDownload, CancelSimulations);

    static void Describe(TypeBuilder<TQCloud>& type);

    bool IsImplemented() const override { return isDebug; }
    void Tick() override;
    void OnLevelLoaded() override { OnLevelLoad(); }
    void OnLevelLoad() const;

    virtual bool IsAvailable() const { return true; }
    virtual void Synchronize() {}
    virtual void SignOut() {}

    /// Uploads a new record. Unless it refuses to start, it has the game save under the record's identifier,
    /// whatever becomes of the upload. A time-out of 0 never runs out.
    void SaveData(const std::string& aPlayerName, const std::string& aGameDataXML, float aTotalSecondsPlayed,
                  float aGameProgress, const std::vector<Guid>& aGUIDHistory, float aTimeout);
    /// True when the read was requested.
    bool LoadData(float aTimeout);
    void Reset();
    /// Logs the first hook or handler that is missing.
    bool HasValidEvents() const;

    eTQCloudMode Mode() const { return m_mode; }
    void SetMode(eTQCloudMode mode) { m_mode = mode; }
    eTQCloudState State() const { return m_state; }
    float StateTime() const { return m_setStateTime; }
    float StateTimeoutTime() const { return m_stateTimeoutTime; }
    /// Of the last conflict found during play, which raises no event.
    const std::optional<TQCloudSave>& LastCloudSaveConflict() const { return m_lastCloudSaveConflict; }

    static Guid DEBUG_GetLocalSaveGUID() { return GetLocalSaveGUID ? GetLocalSaveGUID() : NO_SAVE_GUID; }
    void DEBUG_OnCloudSaveUploadError(eTQCloudSaveUploadError error, const std::string& message) {
        OnUploadError(error, message);
    }
    void DEBUG_OnCloudSaveDownloadError(eTQCloudSaveDownloadError error, const std::string& message) {
        OnDownloadError(error, message);
    }
    void DEBUG_OnSyncComplete(const std::string& text) { OnGetCloudStringComplete(text); }
    void DEBUG_OnUploadComplete() { OnUploadComplete(); }

    bool isDebug = false;

protected:
    virtual void OnSaveDataFail() {}
    virtual void OnLoadDataFail() {}
    virtual void SetCloudString(const std::string& aKey, const std::string& aString, const TQCloudSave& aCloudSave);
    /// Called again every second for as long as a download waits.
    virtual void GetCloudString(const std::string& aKey);

    // How a back end answers.
    virtual void OnGetCloudStringComplete(const std::string& aGameSaveXML);
    void OnGetCloudStringDownloading() { m_isCloudStringDownloading = true; }
    void OnDownloadError(eTQCloudSaveDownloadError error, const std::string& message);
    void OnUploadComplete();
    void OnUploadError(eTQCloudSaveUploadError error, const std::string& message);
    void CloudLoginStart() const { OnCloudLoginStart.Raise(); }
    void CloudLoginEnd(bool isLoggedIn) const { OnCloudLoginEnd.Raise(isLoggedIn); }
    void CloudSignOut() const { OnCloudSignOut.Raise(); }
    void ResetStateTime() { m_setStateTime = Time::Unscaled(); }

private:
    void SetState(eTQCloudState state, float timeout = 0.0f);
    void LogRefusal(LogLevel level, std::string_view operation, bool hasValidEvents) const;
    void Upload(const TQCloudSave& record);
    bool RequestRead();
    void KeepConflict(TQCloudSave record);

    eTQCloudMode m_mode = eTQCloudMode::none;
    eTQCloudState m_state = eTQCloudState::idle;
    float m_setStateTime = 0.0f; ///< all times are unscaled seconds
    float m_stateTimeoutTime = 0.0f;
    float m_lastCloudStringDownloadTime = 0.0f;
    bool m_isCloudStringDownloading = false;
    std::optional<TQCloudSave> m_lastCloudSaveConflict;
};

} // namespace TQPlugin
