#include "platform/cloud/TQCloudGooglePlayAndroid.h"

#include "common/Encription.h"
#include "host/games/GamesClient.h"
#include "platform/TQPlugins.h"
#include "platform/games/TQGameNetwork.h"

namespace TQPlugin {
namespace {

template <class Error>
Error ErrorOf(SavedGameStatus status) {
    return status == SavedGameStatus::TimeoutError ? Error::timeout : Error::native;
}

} // namespace

void TQCloudGooglePlayAndroid::Describe(TypeBuilder<TQCloudGooglePlayAndroid>& type) {
    type.Name("TQPlugin.TQCloudGooglePlayAndroid").Base<TQCloud>();
}

void TQCloudGooglePlayAndroid::OnCreate() {
    TQGameNetwork::OnLoggedInEvent.Subscribe(this, &TQCloudGooglePlayAndroid::OnGameNetworkLogin);
    TQCloud::OnCreate();
}

bool TQCloudGooglePlayAndroid::IsAvailable() const {
    return GamesClient::Instance().IsAuthenticated();
}

bool TQCloudGooglePlayAndroid::IsCloudReady() const {
    return IsAvailable() && m_openedSavedGame && m_openedSavedGame->isOpen;
}

void TQCloudGooglePlayAndroid::Synchronize() {
    if (IsCloudReady())
        return;
    TQGameNetwork* gameNetwork = TQPlugins::Instance()->GameNetwork();
    if (IsAvailable())
        OpenSavedGame();
    else if (gameNetwork->LoginFailedCount() == 0)
        gameNetwork->Login();
}

void TQCloudGooglePlayAndroid::OpenSavedGame() {
    if (Time::Unscaled() <= m_lastOpenTime + MIN_OPEN_DELTA_TIME)
        return;
    m_lastOpenTime = Time::Unscaled();

    if (!GamesClient::Instance().HasSavedGames())
        Log::Error("OpenSavedGame cannot run because the client offers no saved games!");
    else if (!IsAvailable())
        Log::Error("OpenSavedGame cannot run because player is not authenticated!");
    else if (!IsCloudReady())
        SavedGames::Open(*this, kSlotKey, std::bind_front(&TQCloudGooglePlayAndroid::OpenCompletedCallback, this));
}

void TQCloudGooglePlayAndroid::SignOut() {
    GamesClient::Instance().SignOut();
    m_openedSavedGame.reset();
    CloudSignOut();
}

void TQCloudGooglePlayAndroid::SetCloudString(const std::string& /*aKey*/, const std::string& aString,
                                              const TQCloudSave& aCloudSave) {
    if (!IsCloudReady()) {
        Synchronize();
        OnUploadError(eTQCloudSaveUploadError::native, "Google Play save is null!");
        return;
    }
    m_openedSavedGame->playedSeconds = RoundToInt(aCloudSave.TotalSecondsPlayed);
    m_openedSavedGame->description = aCloudSave.SomeDateString();
    SavedGames::Commit(*this, *m_openedSavedGame, Encription::ToAscii(aString),
                       std::bind_front(&TQCloudGooglePlayAndroid::OnSavedGameWritten, this));
}

void TQCloudGooglePlayAndroid::GetCloudString(const std::string& /*aKey*/) {
    if (!IsCloudReady()) {
        Synchronize();
    } else if (m_openedSavedGame->description.empty()) {
        OnGetCloudStringComplete("");
    } else {
        OnGetCloudStringDownloading();
        SavedGames::Read(*this, *m_openedSavedGame,
                         std::bind_front(&TQCloudGooglePlayAndroid::OnSavedGameDataRead, this));
    }
}

void TQCloudGooglePlayAndroid::OpenCompletedCallback(SavedGameStatus status, const SavedGameMetadata& metadata) {
    if (status == SavedGameStatus::Success)
        m_openedSavedGame = metadata;
}

void TQCloudGooglePlayAndroid::OnSavedGameWritten(SavedGameStatus status, const SavedGameMetadata&) {
    if (status == SavedGameStatus::Success)
        OnUploadComplete();
    else
        OnUploadError(ErrorOf<eTQCloudSaveUploadError>(status), EnumToString(status));
    OpenSavedGame();
}

void TQCloudGooglePlayAndroid::OnSavedGameDataRead(SavedGameStatus status, const std::string& bytes) {
    if (status == SavedGameStatus::Success)
        OnGetCloudStringComplete(Encription::ToAscii(bytes));
    else
        OnDownloadError(ErrorOf<eTQCloudSaveDownloadError>(status), EnumToString(status));
    OpenSavedGame();
}

void TQCloudGooglePlayAndroid::OnGameNetworkLogin() {
    // The time that the player spent signing in does not count against the download.
    if (State() == eTQCloudState::downloading)
        ResetStateTime();
    Synchronize();
}

void TQCloudGooglePlayAndroid::OpenConflictCallback(const ConflictResolver& resolver, const SavedGameMetadata& stored,
                                                    const std::string& storedBytes, const SavedGameMetadata& unmerged,
                                                    const std::string& unmergedBytes) {
    const bool storedWins = stored.playedSeconds > unmerged.playedSeconds;
    OnGetCloudStringComplete(Encription::ToAscii(storedWins ? storedBytes : unmergedBytes));
    resolver(storedWins ? stored : unmerged);
}

} // namespace TQPlugin
