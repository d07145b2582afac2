/*
 * Runs one cloud operation at a time and reports its result through events. LoadData asks the back
 * end for the stored text, Tick repeats the request and watches the time-out, and
 * OnGetCloudStringComplete parses the answer and compares it with the local save. SaveData builds
 * a record with a fresh identifier, and Upload hands it to the back end. The state guards all
 * this: an operation starts only from idle, and both results and errors return to idle before the
 * game hears of them. The mode decides whether an upload is allowed and how a conflict is
 * reported.
 */
#include "platform/cloud/TQCloud.h"

#include "platform/PlatformSupport.h"
#include "platform/TQApplication.h"

namespace TQPlugin {
namespace {

using SaveState = TQCloudSave::eTQCloudSaveState;
using DownloadError = TQCloud::eTQCloudSaveDownloadError;
using UploadError = TQCloud::eTQCloudSaveUploadError;
using enum TQCloud::eTQCloudState;

constexpr float kReadRepeatSeconds = 1.0f;

// CHECK_NETWORK starts out false, and then the connection is not looked at and this returns false.
bool LacksInternet() {
    return TQCloud::CHECK_NETWORK && !TQApplication::IsOnline();
}

// Calls the game's hooks, which must be set; HasValidEvents makes sure of that before a load
// starts. The order matters, as the first match wins. If the cloud is at B with history A, B and
// the local save is at A, the cloud save contains the local one. If the cloud is at B and the
// local history is A, B, C, it is the other way round. When neither history knows the other's
// current identifier, the saves are in conflict.
SaveState CompareWithLocalSave(TQCloudSave& cloud) {
    const Guid localGuid = TQCloud::GetLocalSaveGUID();
    if (!TQCloud::GetLocalSaveHasUserProgress() || localGuid == TQCloud::NO_SAVE_GUID)
        return SaveState::NoLocalSave;
    if (cloud.GetCurrentGUID() == localGuid)
        return SaveState::Synchronized;
    if (cloud.HistoryContainsGUID(localGuid))
        return SaveState::CloudSaveContainsLocalSave;
    if (TQCloud::DoesLocalSaveHistoryContainGuid(cloud.GetCurrentGUID()))
        return SaveState::LocalSaveContainsCloudSave;
    return SaveState::Conflicted;
}

} // namespace

EnumNames DescribeEnum(TQCloud::eTQCloudMode) {
    return NamesInOrder({"none", "synchronizing", "ingame_synched", "ingame_unsynched", "ingame_conflicted"});
}

EnumNames DescribeEnum(TQCloud::eTQCloudState) {
    return NamesInOrder({"idle", "downloading", "uploading"});
}

EnumNames DescribeEnum(DownloadError) {
    // The -1 is the value of the first name, so "none" is -1, "deserialization" 0 and "timeout" 3.
    return NamesInOrder({"none", "deserialization", "native", "nointernet", "timeout"}, -1);
}

EnumNames DescribeEnum(UploadError) {
    return NamesInOrder({"none", "serialization", "native", "nointernet", "timeout"}, -1);
}

void TQCloud::Describe(TypeBuilder<TQCloud>& type) {
    type.Name("TQPlugin.TQCloud").Base<TQPluginBase>();
}

void TQCloud::Tick() {
    const float now = Time::Unscaled();
    // The read is repeated until an answer or error ends the download. The request may be answered
    // during the call, so this tick ends here and the time-out waits for a later one.
    if (m_state == downloading && now - m_lastCloudStringDownloadTime >= kReadRepeatSeconds) {
        m_lastCloudStringDownloadTime = now;
        RequestRead();
        return;
    }
    // An operation begun at 100 s with a time-out of 10 can be given up from 110 s on.
    if (m_state == idle || m_stateTimeoutTime == 0.0f || now < m_setStateTime + m_stateTimeoutTime)
        return;

    // Comes before the error is raised, because a handler may start the next operation at once and
    // this call must not hit that one.
    if (CancelSimulations)
        CancelSimulations();
    if (m_state == downloading)
        OnDownloadError(DownloadError::timeout, "");
    else
        OnUploadError(UploadError::timeout, "");
}

void TQCloud::OnLevelLoad() const {
    if (m_mode == eTQCloudMode::synchronizing)
        Log::Error("Level is loading but TQCloud is synchronizing. Did you forget to change the TQCloud mode?");
}

void TQCloud::SaveData(const std::string& aPlayerName, const std::string& aGameDataXML, float aTotalSecondsPlayed,
                       float aGameProgress, const std::vector<Guid>& aGUIDHistory, float aTimeout) {
    // Evaluated once and passed on to LogRefusal, so that a missing hook is complained about only
    // once.
    const bool hasValidEvents = HasValidEvents();
    const bool mayUpload = m_mode == eTQCloudMode::synchronizing || m_mode == eTQCloudMode::ingame_synched;
    // A refusal reaches the log and OnSaveDataFail but raises no upload error event, and the game
    // is not asked to save.
    if (!hasValidEvents || m_state != idle || !IsAvailable() || !mayUpload) {
        LogRefusal(LogLevel::Error, "SaveData", hasValidEvents);
        Log::Error("m_mode={}", EnumToString(m_mode));
        OnSaveDataFail();
        return;
    }

    // Must come before Upload, which may finish or fail during the call and set the state back to
    // idle. Set afterwards, the state would stay at uploading with nothing under way.
    SetState(uploading, aTimeout);
    TQCloudSave record(aPlayerName, aGameDataXML, aTotalSecondsPlayed, aGameProgress, aGUIDHistory);
    // Added before the record is turned into text, so the uploaded copy already carries the
    // identifier that the game is told to save under.
    record.AddGUIDToHistory(Guid::New());
    Upload(record);
    PerformLocalSaveWithGUID.Raise(record.GetCurrentGUID());
}

void TQCloud::Upload(const TQCloudSave& record) {
    const std::string text = record.ToXML();
    // An empty text is how a failed conversion shows.
    if (text.empty()) {
        OnUploadError(UploadError::serialization, "");
        Log::Error("Could not serialize cloud save as XML.");
        return;
    }
    if (LacksInternet()) {
        OnUploadError(UploadError::nointernet, "No internet");
        return;
    }
    try {
        SetCloudString(kSlotKey, text, record);
    } catch (const std::exception& error) {
        OnUploadError(UploadError::native, error.what());
        Log::Error("SaveStringToCloud exception:{}", error.what());
    }
}

bool TQCloud::LoadData(float aTimeout) {
    const bool hasValidEvents = HasValidEvents();
    if (!hasValidEvents || m_state != idle || !IsAvailable()) {
        LogRefusal(LogLevel::Info, "LoadData", hasValidEvents);
        OnLoadDataFail();
        return false;
    }

    // The mode stays at synchronizing after the load ends, until SetMode or Reset changes it;
    // OnLevelLoad logs an error if a level loads before that.
    m_mode = eTQCloudMode::synchronizing;
    SetState(downloading, aTimeout);
    if (LacksInternet()) {
        OnDownloadError(DownloadError::nointernet, "No internet");
        return false;
    }
    return RequestRead();
}

// Shared by LoadData and the repeats in Tick. An exception ends the download with a native error,
// so the repeats stop. True means only that the call did not throw, not that data has arrived.
bool TQCloud::RequestRead() {
    try {
        GetCloudString(kSlotKey);
        return true;
    } catch (const std::exception& error) {
        OnDownloadError(DownloadError::native, error.what());
        Log::Error("StartDownloadStringFromCloud error:{}", error.what());
        return false;
    }
}

// Raises no event and does not cancel a request that is already with the back end.
void TQCloud::Reset() {
    SetState(idle);
    m_mode = eTQCloudMode::none;
}

bool TQCloud::HasValidEvents() const {
    // The upload result events are not listed, so an upload can start with nobody listening for
    // its outcome.
    const std::pair<bool, std::string_view> requirements[] = {
        {PerformLocalSaveWithGUID.HasSubscribers(), "Local save with GUID has not been assigned!"},
        {OnCloudSaveDownloaded.HasSubscribers(), "On cloud save downloaded event has not been assigned!"},
        {GetLocalSaveGUID != nullptr, "Local save GUID getter is not assigned!"},
        {GetLocalSaveHasUserProgress != nullptr, "GetLocalSaveHasProgress is not assigned!"},
        {DoesLocalSaveHistoryContainGuid != nullptr, "Local save history checker is not assigned!"},
        {OnCloudSaveDownloadError.HasSubscribers(), "OnCloudSaveDownloadError not assigned!"},
    };
    for (const auto& [isMet, complaint] : requirements) {
        if (!isMet) {
            Log::Write(LogLevel::Error, complaint);
            return false;
        }
    }
    return true;
}

void TQCloud::SetCloudString(const std::string& /*aKey*/, const std::string& aString, const TQCloudSave&) {
    // Without debug mode and a simulation hook there is nowhere to send the text, so a back end
    // has to override this method.
    if (!isDebug || !SimulateUpload)
        throw NotImplementedError();
    SimulateUpload(aString);
}

void TQCloud::GetCloudString(const std::string& /*aKey*/) {
    if (!isDebug || !SimulateDownload)
        throw NotImplementedError();
    SimulateDownload();
}

void TQCloud::OnGetCloudStringComplete(const std::string& aGameSaveXML) {
    Log::Info("OnGetCloudStringComplete::aGameSaveXML:{}", aGameSaveXML);
    // Idle comes first so that a handler of the events below can start a save or load straight
    // away; both refuse in any other state.
    SetState(idle);
    if (aGameSaveXML.empty()) {
        OnCloudSaveDownloaded.Raise(SaveState::NoCloudSave, nullptr);
        return;
    }
    std::optional<TQCloudSave> record = TQCloudSave::FromXML(aGameSaveXML);
    if (!record) {
        OnDownloadError(DownloadError::deserialization, "");
        return;
    }

    const SaveState result = CompareWithLocalSave(*record);
    // While synchronizing, a conflict goes to the game like any other result. During play it is
    // stored without an event, and the game finds it through Mode and LastCloudSaveConflict.
    if (result == SaveState::Conflicted && m_mode != eTQCloudMode::synchronizing)
        KeepConflict(std::move(*record));
    else
        OnCloudSaveDownloaded.Raise(result, &*record);
}

void TQCloud::KeepConflict(TQCloudSave record) {
    if (m_mode == eTQCloudMode::none)
        Log::Error("Invalid TQCloud mode!{}", EnumToString(m_mode));
    else
        m_lastCloudSaveConflict = std::move(record);
    // SaveData refuses in this mode, so the cloud copy is not overwritten until the mode is
    // changed.
    m_mode = eTQCloudMode::ingame_conflicted;
}

void TQCloud::OnDownloadError(DownloadError error, const std::string& message) {
    SetState(idle);
    OnCloudSaveDownloadError.Raise(error, message);
}

void TQCloud::OnUploadComplete() {
    SetState(idle);
    OnCloudSaveUploaded.Raise();
}

void TQCloud::OnUploadError(UploadError error, const std::string& message) {
    SetState(idle);
    OnCloudSaveUploadError.Raise(error, message);
}

// Setting the current state again changes nothing, so a running time-out is neither restarted nor
// replaced. Callers that give no time-out get 0, which clears the old one on the way to idle.
void TQCloud::SetState(eTQCloudState state, float timeout) {
    if (state == m_state)
        return;
    m_state = state;
    m_stateTimeoutTime = timeout;
    ResetStateTime();
}

// Writes the values behind the refusal at the caller's level: Error for SaveData, Info for
// LoadData.
void TQCloud::LogRefusal(LogLevel level, std::string_view operation, bool hasValidEvents) const {
    Log::Write(level, fmt::format("!!!TQCloud::{} cannot run!!!", operation));
    Log::Write(level, fmt::format("HasValidEvents()={}", BoolText(hasValidEvents)));
    Log::Write(level, fmt::format("m_state={}", EnumToString(m_state)));
    Log::Write(level, fmt::format("IsAvailable()={}", BoolText(IsAvailable())));
}

} // namespace TQPlugin
