/*
 * Plays both the game and the back end for the cloud service. The service calls SimulateUpload or
 * SimulateDownload, which schedule a finishing method by name; that method reports through the
 * service's DEBUG_ calls, and the events that follow set m_debugState, which decides what the GUI
 * draws. Delay and error of a transfer sit in static settings that have to be filled before the
 * service is asked for it. The local save and the cloud copy are stored under separate preference
 * keys, with working copies in memory.
 */
#include "devtools/testscenes/TestManagerCloud.h"

#include "devtools/DebugBuild.h"
#include "devtools/log/TQLogHandler.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Scenes.h"
#include "platform/TQPlugins.h"

using TQPlugin::TQCloud;
using TQPlugin::TQCloudSave;
using DebugState = TestManagerCloud::eTQCloudDebugState;

namespace {

// Describe registers the finishing methods under these names, and CallAfter and CancelCalls look
// them up by name, so all of them have to use the same constants.
constexpr std::string_view kFinishUpload = "DebugSaveStringToCloud";
constexpr std::string_view kFinishDownload = "DebugDownloadCompleteInvoke";
constexpr const char* kSimulatedError = "SIMULATED ERROR";

void Store(std::string_view key, std::string_view text) {
    // An empty text leaves the earlier value under the key; the delete methods clear a key with
    // Remove.
    if (text.empty())
        return;
    Preferences::SetString(key, text);
    Preferences::Save();
}

// Translates the service's verdict into the result screen to draw. Error leaves the switch for the
// log line below it, and with no default case a compiler can point out a state that was added but
// not mapped.
DebugState ResultScreenOf(TQCloudSave::eTQCloudSaveState state) {
    using enum TQCloudSave::eTQCloudSaveState;
    switch (state) {
    case NoLocalSave: return DebugState::NoLocalSave;
    case NoCloudSave: return DebugState::NoCloudSave;
    case Synchronized: return DebugState::CloudMatchesLocal;
    case LocalSaveContainsCloudSave: return DebugState::LocalSaveContainsCloudSave;
    case CloudSaveContainsLocalSave: return DebugState::CloudSaveContainsLocalSave;
    case Conflicted: return DebugState::Conflict;
    case Error: break;
    }
    Log::Error("ERROR DOWNLOADING CLOUD SAVE!");
    return DebugState::Error;
}

} // namespace

// The names are matched by position, so they have to follow the order of the enum: Conflict has
// the value 1 and takes the second name.
EnumNames DescribeEnum(DebugState) {
    return NamesInOrder({"Normal", "Conflict", "NoCloudSave", "NoLocalSave", "LocalSaveContainsCloudSave",
                         "CloudSaveContainsLocalSave", "CloudMatchesLocal", "Error"});
}

void TestManagerCloud::Describe(TypeBuilder<TestManagerCloud>& type) {
    type.Name("TestManagerCloud").Base<TestManagerBase>();
    type.Method(kFinishUpload, &TestManagerCloud::DebugSaveStringToCloud);
    type.Method(kFinishDownload, &TestManagerCloud::DebugDownloadCompleteInvoke);
}

// Throws through Hub when there is no plugin hub, which is why OnRemoved looks for the instance
// before it calls this.
TQCloud& TestManagerCloud::Cloud() {
    return *TestScenes::Hub().Cloud();
}

void TestManagerCloud::OnCreate() {
    // Must come first: the base adds the log handler that the next line fetches and dereferences.
    TestManagerBase::OnCreate();
    GetComponent<TQLogHandler>()->keepsBelow = true;
    EnableDebug();
}

void TestManagerCloud::OnRemoved() {
    // Without a hub, Cloud() would throw during the removal. In a release build EnableDebug has
    // thrown before any hook was set, so there is nothing to take back.
    if (!TQPlugin::TQPlugins::Instance() || !IsDebugBuild())
        return;
    // The fake game is over: nothing is left to answer for its save, or to finish a transfer.
    Cloud().Reset();
    // These three read the fake save through a handle to this screen, so they must not outlive it.
    TQCloud::GetLocalSaveGUID = nullptr;
    TQCloud::GetLocalSaveHasUserProgress = nullptr;
    TQCloud::DoesLocalSaveHistoryContainGuid = nullptr;
}

void TestManagerCloud::EnableDebug() {
    if (!IsDebugBuild())
        throw std::logic_error("Cannot run debug code in release application!");
    InitDebug();
}

// The hooks and subscriptions are in place before the save is read, because a saved choice of yes
// starts a download right here and its result has to find its listeners.
void TestManagerCloud::InitDebug() {
    Cloud().isDebug = true;
    TQCloud::SimulateUpload = &SimulateUpload;
    TQCloud::SimulateDownload = &SimulateDownload;
    TQCloud::CancelSimulations = &CancelInvokes;
    ListenToService();

    LoadDebugLocalSave();
    // Resumes what the user chose in an earlier session: no goes straight into the game, and yes
    // synchronizes. Without a save or a choice the state stays init, where DrawCloudNone asks.
    const Choice choice = m_debugLocalData ? m_debugLocalData->UserSyncedWithCloud : Choice::none;
    if (choice == Choice::no)
        m_gameState = eFakeGameState::game;
    else if (choice == Choice::yes)
        LoadDebugCloudSave(DownloadError::none);
}

void TestManagerCloud::ListenToService() {
    // The service names the GUID to save under, and it enters the local history in place of a
    // fresh one.
    TQCloud::PerformLocalSaveWithGUID.Subscribe(this, [this](Guid guid) {
        Log::Info("PerformLocalSaveWithGUID:{}", guid.ToString());
        SaveDebugLocalSave(guid);
    });
    TQCloud::OnCloudSaveUploaded.Subscribe(this, [] { Log::Info("OnCloudSaveUploaded"); });
    TQCloud::OnCloudSaveDownloaded.Subscribe(this, &TestManagerCloud::OnDownloaded);

    const Handle<TestManagerCloud> self = this;
    TQCloud::GetLocalSaveGUID = [self] {
        return self->m_debugLocalData ? self->m_debugLocalData->GetCurrentGUID() : TQCloud::NO_SAVE_GUID;
    };
    // The mere existence of a fake save counts as progress, even when it was created a moment ago.
    TQCloud::GetLocalSaveHasUserProgress = [self] { return self->m_debugLocalData.has_value(); };
    TQCloud::DoesLocalSaveHistoryContainGuid = [self](Guid guid) {
        return self->m_debugLocalData && std::ranges::count(self->m_debugLocalData->SaveGUIDHistory, guid) > 0;
    };

    // One handler serves both error events: `kind` is generic because each event passes its own
    // enum. The handler keeps `heading` as a view, so callers have to pass text that outlives the
    // subscription, such as the literals below.
    const auto showError = [this](std::string_view heading) {
        return [this, heading](auto kind, const std::string& message) {
            Log::Error("{}\nError:{}\nMessage:{}", heading, EnumToString(kind), message);
            m_debugState = DebugState::Error;
        };
    };
    TQCloud::OnCloudSaveDownloadError.Subscribe(this, showError("OnCloudSaveDownloadError!"));
    TQCloud::OnCloudSaveUploadError.Subscribe(this, showError("OnCloudSaveUploadError!"));
}

void TestManagerCloud::OnDownloaded(TQCloudSave::eTQCloudSaveState state, const TQCloudSave* record) {
    Log::Info("OnCloudSaveDownloaded:{}", EnumToString(state));
    // The record is copied, so the pointer need not outlive the call; null empties the cloud copy.
    m_debugCloudData = record ? std::optional(*record) : std::nullopt;
    m_debugState = ResultScreenOf(state);
}

void TestManagerCloud::LoadDebugLocalSave() {
    const std::string xml = Preferences::GetString(DEBUG_LOCAL_SAVE_KEY);
    if (!xml.empty())
        m_debugLocalData = TestCloudData::FromXML(xml);
}

void TestManagerCloud::SaveDebugLocalSave(Guid aSaveGUID) {
    if (!m_debugLocalData)
        return;
    // Adds just the time since the previous save, so the reference time has to move right after
    // the sum. Starting from 0, saves at 30 and 50 seconds add 30 and then 20.
    m_debugLocalData->TotalSecondsPlayed += Time::Unscaled() - debugTimeSinceLastSave;
    debugTimeSinceLastSave = Time::Unscaled();
    m_debugLocalData->AddGUIDToHistory(aSaveGUID);
    m_debugLocalData->SomeDateString = DateTime::Now().ToString();
    Store(DEBUG_LOCAL_SAVE_KEY, m_debugLocalData->ToXML());
}

// Replaces any save in memory with a new one. The default argument of SaveDebugLocalSave gives it
// its first GUID, and it is stored at once.
void TestManagerCloud::CreateLocalSave() {
    m_debugLocalData.emplace();
    SaveDebugLocalSave();
}

void TestManagerCloud::DeleteDebugLocalSave() {
    Preferences::Remove(DEBUG_LOCAL_SAVE_KEY);
    Preferences::Save();
    m_debugLocalData.reset();
    Log::Info("Debug local save deleted!");
}

void TestManagerCloud::DeleteDebugCloudSave() {
    Preferences::Remove(DEBUG_CLOUD_SAVE_KEY);
    Preferences::Save();
    m_debugCloudData.reset();
    Log::Info("Debug cloud save deleted!");
}

void TestManagerCloud::Choose(Choice choice) {
    if (!m_debugLocalData)
        return;
    m_debugLocalData->UserSyncedWithCloud = choice;
    // A changed choice counts as a save of its own: it adds a new GUID to the history, just as
    // progress does.
    SaveDebugLocalSave();
}

void TestManagerCloud::IncreaseLocalProgress() {
    if (!m_debugLocalData)
        return;
    ++m_debugLocalData->BoringUnlocks;
    SaveDebugLocalSave();
}

// Acts as another device that played on: only the cloud copy changes, and neither the local save
// nor the service is told. The game save is XML inside the record's XML, so the inner text is
// parsed, changed and written back before the record itself is serialized. The new GUID is one
// that the local history does not hold.
void TestManagerCloud::IncreaseCloudProgress() {
    std::optional<TestCloudData> save =
        m_debugCloudData ? TestCloudData::FromXML(m_debugCloudData->GameDataXML) : std::nullopt;
    if (!save)
        return;
    ++save->BoringUnlocks;
    m_debugCloudData->GameDataXML = save->ToXML();
    m_debugCloudData->AddGUIDToHistory(Guid::New());
    Store(DEBUG_CLOUD_SAVE_KEY, m_debugCloudData->ToXML());
}

void TestManagerCloud::DeleteAllProgress() {
    if (!m_debugLocalData)
        return;
    // Read before the deletion, because the choice is part of the save that is about to go.
    const Choice choice = m_debugLocalData->UserSyncedWithCloud;
    DeleteDebugLocalSave();
    CreateLocalSave();
    m_debugLocalData->UserSyncedWithCloud = choice;
    if (choice == Choice::yes)
        UploadLocalSave();
}

void TestManagerCloud::LoadDebugCloudSave(DownloadError aSimulatedError, float delay) {
    // Has to precede LoadData, which leads to SimulateDownload, and that reads these settings.
    m_debugDownloadInfo = {delay, aSimulatedError};
    Cloud().LoadData(m_debugTimeout);
}

void TestManagerCloud::UploadLocalSave(UploadError simulatedError, float delay) {
    // The text stays empty here; SimulateUpload fills it in when the service hands over the
    // serialized record.
    m_debugUploadInfo = {delay, simulatedError};
    UploadLocalSave();
}

void TestManagerCloud::UploadLocalSave() {
    if (!m_debugLocalData)
        return;
    Log::Info("UPLOADING LOCAL SAVE");
    const TestCloudData& save = *m_debugLocalData;
    Cloud().SaveData("PLAYER", save.ToXML(), save.TotalSecondsPlayed, save.GetGameProgress(), save.SaveGUIDHistory,
                     m_debugTimeout);
}

void TestManagerCloud::OverrideLocalSaveWithCloudSave() {
    std::optional<TestCloudData> save =
        m_debugCloudData ? TestCloudData::FromXML(m_debugCloudData->GameDataXML) : std::nullopt;
    if (!save)
        return;
    m_debugLocalData = std::move(save);
    // IncreaseCloudProgress adds its GUID to the record and not to the game data inside it. Saving
    // under the record's current GUID brings it into the local history, so the two sides share it.
    SaveDebugLocalSave(m_debugCloudData->GetCurrentGUID());
}

// Static, so it looks for the screen at the time of the call. The delayed method takes no
// arguments, which is why the text waits in the upload settings.
void TestManagerCloud::SimulateUpload(const std::string& aString) {
    if (!m_debugUploadInfo) {
        Log::Error("Cannot debug upload because the upload info is null!");
        return;
    }
    m_debugUploadInfo->UploadString = aString;
    if (TestManagerCloud* screen = Scenes::FindComponent<TestManagerCloud>())
        screen->CallAfter(m_debugUploadInfo->UploadDelay, kFinishUpload);
}

// Ends a simulated upload once its delay is over. Each way out reports to the service, and the
// stored cloud copy is replaced only after the text has parsed, so a failed upload leaves the old
// copy alone.
void TestManagerCloud::DebugSaveStringToCloud() {
    if (m_debugUploadInfo->SimulateError != UploadError::none) {
        Cloud().DEBUG_OnCloudSaveUploadError(m_debugUploadInfo->SimulateError, kSimulatedError);
        return;
    }
    std::optional<TQCloudSave> record = TQCloudSave::FromXML(m_debugUploadInfo->UploadString);
    if (!record) {
        Log::Error("Serialized cloud data is null?!?!");
        Cloud().DEBUG_OnCloudSaveUploadError(UploadError::serialization, "");
        return;
    }
    m_debugCloudData = std::move(record);
    Store(DEBUG_CLOUD_SAVE_KEY, m_debugUploadInfo->UploadString);
    Cloud().DEBUG_OnUploadComplete();
}

// The screen is needed only to time the delay; when there is none, the download completes at once.
void TestManagerCloud::SimulateDownload() {
    if (!m_debugDownloadInfo)
        Log::Error("Cannot debug download because the download info is null!");
    else if (TestManagerCloud* screen = Scenes::FindComponent<TestManagerCloud>())
        screen->CallAfter(m_debugDownloadInfo->DownloadDelay, kFinishDownload);
    else
        DebugDownloadComplete();
}

void TestManagerCloud::DebugDownloadComplete() {
    if (m_debugDownloadInfo->SimulateError != DownloadError::none)
        Cloud().DEBUG_OnCloudSaveDownloadError(m_debugDownloadInfo->SimulateError, kSimulatedError);
    else
        Cloud().DEBUG_OnSyncComplete(Preferences::GetString(DEBUG_CLOUD_SAVE_KEY));
}

// Drops both finishing calls, whichever transfer was under way. One still waiting would otherwise
// report a transfer that the service has given up.
void TestManagerCloud::CancelInvokes() {
    if (TestManagerCloud* screen = Scenes::FindComponent<TestManagerCloud>()) {
        screen->CancelCalls(kFinishUpload);
        screen->CancelCalls(kFinishDownload);
    }
}
