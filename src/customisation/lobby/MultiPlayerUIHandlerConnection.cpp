// From Continue to the match, or to giving up.

#include "customisation/lobby/MultiPlayerUIHandler.h"
#include "customisation/lobby/SnowboardMatchReferee.h"
#include "engine/core/Localization.h"
#include "engine/core/Random.h"
#include "engine/gui/Gui.h"
#include "engine/net/match/OpponentWait.h"
#include "engine/scene/Scenes.h"
#include "framework/quality/LowResScenes.h"
#include "framework/session/LoadingScreen.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "platform/TQApplication.h"
#include "platform/TQPlugins.h"
#include "platform/settings/KEYS.h"
#include "ui/popup/PopUpController.h"
#include "ui/text/EN_LANG.h"

namespace TQ_SnowboardGame::UI {

namespace {

using Parameters = TQPlugin::TQAnalytics::Parameters;
using Tag = KEYS::LocalyticsEventTags;

constexpr float kConnectDelaySeconds = 0.2f;
// Serves both as the popup's countdown and as the delay before TryAgainPopup, so at normal speed
// the text reaches zero about when the offer to retry comes.
constexpr int kWaitSeconds = static_cast<int>(kOpponentWait.count());

void Report(Tag event, const Parameters& parameters) {
    if (const TQPlugin::TQPlugins* plugins = UIController::Plugins(); plugins && plugins->Analytics())
        plugins->Analytics()->LogEventWithParameters(KEYS::EventName(event), parameters);
}

// The profile's outfit index is checked against the rider found in the database. With three
// outfits, 0 to 2 give an id; 3, -1 or an unknown rider give an empty OutfitUsed instead of an
// out-of-bounds read.
Parameters DescribeLoadout(SnowboardPlayerProfile& profile) {
    const std::string riderID = profile.GetCurrentCharacterID();
    const SnowboardCharacterDefinition* rider = SnowboardGameDatabase::Instance()->GetCharacterDefinition(riderID);
    const int outfit = profile.GetCharacterProgress(riderID).outfitIndex;
    const bool hasOutfit = rider && outfit >= 0 && outfit < std::ssize(rider->outfits);
    return {{"CharacterUsed", riderID},
            {"OutfitUsed", hasOutfit ? rider->outfits[outfit].id : ""},
            {"BoardUsed", profile.GetCurrentBoardID()}};
}

eSnowboardGameMode RandomMode() {
    constexpr std::array modes = {eSnowboardGameMode::BigAir, eSnowboardGameMode::Halfpipe,
                                  eSnowboardGameMode::Freestyle};
    // With three modes the index must stay within 0 to 2, so this counts on Range leaving out its
    // upper bound, as PickTrackForGuest does.
    return modes[Random::Shared().Range(0, static_cast<int>(modes.size()))];
}

} // namespace

// The lock matters to a host alone, because a guest ends up on the host's track. A guest of a
// private match needs the host's name instead, which RequestMatch passes on.
void MultiPlayerUIHandler::OnContinue() {
    if (IsHosting() && m_isLocked) {
        PlaySoundById(UISound::LOCKED_SOUND);
        ShowInfo(EN_LANG::LOCKED_INFO, EN_LANG::LOCK_TEXT);
    } else if (!IsHosting() && IsPrivateMatch() && !IsValidName(CachedHelper().HOST_NAME)) {
        ShowInfo("popup_mm_private_missingname_text", "popup_important_title");
    } else if (!IsCallPending("StartDelayedConnect")) {
        // A second press within the 0.2 seconds finds the call still pending and does nothing, so
        // it cannot start a second request.
        PlaySoundById(UISound::CONTINUE_SOUND);
        SnowboardPlayerProfile::Current()->SetCurrentTrack(m_currentTrack);
        CallAfter(kConnectDelaySeconds, "StartDelayedConnect");
    }
}

void MultiPlayerUIHandler::StartDelayedConnect() {
    PopUpController& popup = PopUpController::Require();
    if (!TQPlugin::TQApplication::IsOnline()) {
        popup.ShowInfoPopup(Localization::Text(EN_LANG::CONNECTION_ERROR), Localization::Text("mm_connection"));
        return;
    }
    CachedHelper().LAST_SESSION_TYPE = m_currentState;
    RequestMatch();

    // Set before ConnectingText reads it for the first text. If RequestMatch found no network
    // interface, the countdown runs all the same and ends in TryAgainPopup.
    m_countDown = kWaitSeconds;
    CallAfter(0.0f, "OnPopupTextUpdate");
    popup.ShowInfoPopup(ConnectingText(), Localization::Text("text_please_wait"), nullptr, {}, true);
    CallAfter(kWaitSeconds, "TryAgainPopup");
}

void MultiPlayerUIHandler::RequestMatch() {
    TQWorldInfo& world = *TQWorldInfo::Instance();
    TQMultiplayerInterface* network = world.MultiplayerInterface();
    if (!network)
        return;

    const SnowboardLevelDefinition& track = IsHosting() ? Course() : PickTrackForGuest();
    network->isWaitingMode = false;
    // SnowboardMatchReferee::AllowsGame checks the mode prefab and both scenes, so a change to
    // these fields has to be made there as well. Quitting leads back to the scene that is open
    // now.
    world.SetPendingGame(TQGameStartInfo{.GameModePrefab = track.GameModePrefab(),
                                         .GameOverScene = SnowboardConst::SESSION_RESULT,
                                         .GameQuitScene = Scenes::Current(),
                                         .IsMultiplayer = true});
    LoadingScreen::LevelToLoad = track.sceneName;

    // The network gets the scene name for this device, while LevelToLoad keeps the plain one.
    // FindTrack strips the low-resolution suffix again when a name comes back.
    const std::string level = SceneForThisDevice(track.sceneName);
    const int mode = static_cast<int>(CurrentGameMode());
    if (IsHosting())
        network->HostGame(level, mode, IsPrivateMatch());
    else
        network->MatchmakeJoinGame(level, mode, IsPrivateMatch(), CachedHelper().HOST_NAME);
}

/// The host's choice replaces it.
const SnowboardLevelDefinition& MultiPlayerUIHandler::PickTrackForGuest() {
    // Any is turned into one real mode first, because the count and the lookup below must agree on
    // it. That mode needs at least one track, as the result is dereferenced.
    const eSnowboardGameMode mode = CurrentGameMode() == eSnowboardGameMode::Any ? RandomMode() : CurrentGameMode();
    const SnowboardGameDatabase& database = *SnowboardGameDatabase::Instance();
    return *database.GetOrderedLevelDefinition(Random::Shared().Range(0, database.GetModeLevelCount(mode)), mode);
}

std::string MultiPlayerUIHandler::ConnectingText() const {
    return fmt::format("{}\n\n{:02}", Localization::Text(EN_LANG::CONNECTING_WAIT), m_countDown);
}

// Shows the number, then lowers it. From 2 the popup reads 02, 01 and 00; the next value is -1 and
// no further call is queued.
void MultiPlayerUIHandler::OnPopupTextUpdate() {
    PopUpController::Require().UpdateInfoText(ConnectingText());
    if (--m_countDown >= 0)
        CallAfter(Time::Scale(), "OnPopupTextUpdate");
}

void MultiPlayerUIHandler::TryAgainPopup() {
    Report(Tag::Multiplayer_WaitTimeout, DescribeConnection());
    OfferAnotherTry(EN_LANG::UNABLE_TO_CONNECT);
}

// A timeout and a refusal both end here. The pending calls are cancelled because a late tick would
// write the countdown over the new question, and a late timeout would ask it again.
void MultiPlayerUIHandler::OfferAnotherTry(const char* reasonKey) {
    PopUpController& popup = PopUpController::Require();
    popup.HidePopup();
    CancelCalls("OnPopupTextUpdate");
    CancelCalls("TryAgainPopup");
    popup.ShowLargeYesNoPopup(Localization::Text(reasonKey), Localization::Text("mm_connection"), this,
                              "InitiateDelayedConnection", "ForceClose");
}

void MultiPlayerUIHandler::InitiateDelayedConnection() {
    ForceClose();
    CallAfter(kConnectDelaySeconds, "StartDelayedConnect");
}

void MultiPlayerUIHandler::ForceClose() {
    if (TQMultiplayerInterface* network = TQWorldInfo::Instance()->MultiplayerInterface())
        network->Disconnect();
}

void MultiPlayerUIHandler::OnMMReadyToLoad(const std::string& aLevel, eNetworkMode netMode) {
    // Raised first, because from then on onDisconnected keeps the pending game. A scene that
    // FindTrack does not know leaves the profile's track as it was.
    m_isMatchReady = true;
    SnowboardPlayerProfile& profile = *SnowboardPlayerProfile::Current();
    // A guest rides the host's track, whatever its own picker shows, and that is where its score belongs.
    if (const SnowboardLevelDefinition* track = SnowboardMatchReferee::FindTrack(aLevel))
        profile.SetCurrentTrack(track->id);

    UIController::OnMMReadyToLoad(aLevel, netMode);
    CancelCalls("OnPopupTextUpdate");
    CancelCalls("TryAgainPopup");

    Parameters parameters = DescribeLoadout(profile);
    std::ranges::copy(DescribeConnection(), std::back_inserter(parameters));
    Report(Tag::Multiplayer_ConnectionSuccessful, parameters);
}

Parameters MultiPlayerUIHandler::DescribeConnection() const {
    return {{"ConnectionMode", IsHosting() ? "host" : "join"},
            {"ConnectionType", IsPrivateMatch() ? "Private" : "Public"}};
}

// Takes back the pending game that RequestMatch set, and resets the remote players and the network
// mode, so that nothing of the failed match carries over into a later game.
void MultiPlayerUIHandler::ForgetMatch() {
    TQWorldInfo& world = *TQWorldInfo::Instance();
    world.SetPendingGame(std::nullopt);
    world.RemoveRemotePlayers();
    world.SetNetMode(eNetworkMode::Server);
}

void MultiPlayerUIHandler::onConnected() {
    Log::Info("onConnected");
}

void MultiPlayerUIHandler::onDisconnected() {
    // The popup and the pending calls are left alone, so a loss during the wait lets the countdown
    // run on to TryAgainPopup.
    Log::Info("onDisconnected");
    // Once the level is on its way, it must still start as a match: that is what tells the player of the loss.
    if (!m_isMatchReady)
        ForgetMatch();
}

/// Waiting would change nothing: the name stays hosted until its host leaves.
void MultiPlayerUIHandler::onHostRefused() {
    Log::Info("onHostRefused");
    OfferAnotherTry("popup_mm_name_hosted_text");
}

void MultiPlayerUIHandler::onLevelLoad() {
    PopUpController::Require().HidePopup();
    Gui::SpriteInput().Lock();
}

} // namespace TQ_SnowboardGame::UI
