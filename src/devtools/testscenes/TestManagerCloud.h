#pragma once

#include "devtools/testscenes/TestCloudData.h"
#include "devtools/testscenes/TestManagerBase.h"
#include "platform/cloud/TQCloud.h"

/// Takes the cloud service through every outcome without a cloud: it plays a fake game whose local save and cloud copy
/// are both preferences, and simulates the transfers with their delays and errors. It runs in a debug build only.
class TestManagerCloud : public TestManagerBase {
public:
    using UploadError = TQPlugin::TQCloud::eTQCloudSaveUploadError;
    using DownloadError = TQPlugin::TQCloud::eTQCloudSaveDownloadError;

    enum class eTQCloudDebugState {
        Normal,
        Conflict,
        NoCloudSave,
        NoLocalSave,
        LocalSaveContainsCloudSave,
        CloudSaveContainsLocalSave,
        CloudMatchesLocal,
        Error,
    };
    enum class eFakeGameState { init, game, reset };
    friend EnumNames DescribeEnum(eTQCloudDebugState);
    friend EnumNames DescribeEnum(eFakeGameState) { return NamesInOrder({"init", "game", "reset"}); }

    struct TQCloudDebugUpload {
        float UploadDelay; ///< seconds of game time
        UploadError SimulateError;
        std::string UploadString;
    };

    struct TQCloudDebugDownload {
        float DownloadDelay;
        DownloadError SimulateError;
    };

    static constexpr std::string_view DEBUG_CLOUD_SAVE_KEY = "DEBUG_CLOUD_SAVE";
    static constexpr std::string_view DEBUG_LOCAL_SAVE_KEY = "DEBUG_LOCAL_SAVE";

    // How the next transfers go.
    static inline std::optional<TQCloudDebugUpload> m_debugUploadInfo;
    static inline std::optional<TQCloudDebugDownload> m_debugDownloadInfo;

    static void Describe(TypeBuilder<TestManagerCloud>& type);

    // What the service calls in place of a back end.
    static void SimulateUpload(const std::string& aString);
    static void SimulateDownload();
    static void CancelInvokes();

    void OnCreate() override;
    void OnRemoved() override;

    /// Throws std::logic_error in a release build.
    void EnableDebug();
    void DeleteDebugCloudSave();
    void DeleteDebugLocalSave();
    void DrawCloudNone();

private:
    using Choice = TestCloudData::eUserCloudSaveChoice;

    static constexpr float m_debugTimeout = 10.0f;
    static constexpr float m_debugInternetDelay = 3.0f;
    static constexpr float kTimeoutDelay = m_debugTimeout + 1.0f;

    static TQPlugin::TQCloud& Cloud();

    void InitDebug();
    void ListenToService();
    void OnDownloaded(TQPlugin::TQCloudSave::eTQCloudSaveState state, const TQPlugin::TQCloudSave* record);

    void LoadDebugLocalSave();
    void SaveDebugLocalSave(Guid aSaveGUID = Guid::New());
    void CreateLocalSave();
    void Choose(Choice choice);
    void IncreaseLocalProgress();
    void IncreaseCloudProgress();
    void DeleteAllProgress();

    static void LoadDebugCloudSave(DownloadError aSimulatedError, float delay = m_debugInternetDelay);
    /// With the settings of the last simulated upload, which a later screen keeps.
    void UploadLocalSave();
    /// Replaces the settings of the next simulated uploads first.
    void UploadLocalSave(UploadError simulatedError, float delay = m_debugInternetDelay);
    void OverrideCloudSaveWithLocalSave() { UploadLocalSave(UploadError::none); }
    void OverrideLocalSaveWithCloudSave();
    void DebugSaveStringToCloud();
    void DebugDownloadCompleteInvoke() { DebugDownloadComplete(); }
    static void DebugDownloadComplete();

    void DrawGUI() override;
    void DrawWithoutCloud();
    void DrawGameGUI();
    void DrawCloudSynchronizing();
    void DrawResult();
    void DrawNoCloudSave();
    void DrawNoLocalSave();
    /// A press also moves on to `next`.
    bool ResultButton(std::string_view label, eTQCloudDebugState next = eTQCloudDebugState::Normal);
    void DrawNormalGUI();
    void DrawUploadTests();
    static void DrawDownloadTests();
    void DrawSaveDataGUI() const;

    eTQCloudDebugState m_debugState = eTQCloudDebugState::Normal;
    eFakeGameState m_gameState = eFakeGameState::init;
    std::optional<TestCloudData> m_debugLocalData;
    std::optional<TQPlugin::TQCloudSave> m_debugCloudData; ///< as last downloaded or uploaded
    float debugTimeSinceLastSave = 0.0f;                   ///< the unscaled time of the last local save
};
