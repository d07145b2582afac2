/*
 * Handles the ways off this screen: the tutorial, the game, the previous screen and the game
 * service's dialogs. OnContinue turns a locked track away, logs the choice, leaves the start data
 * with TQWorldInfo and LoadingScreen, and switches scenes last, because the next scene depends on
 * that data. A dialog that cannot be opened yet is remembered in nativeDialogAfterLogin, and
 * playerAuthenticated opens it after the sign-in.
 */
#include "engine/core/Localization.h"
#include "engine/scene/Scenes.h"
#include "framework/quality/LowResScenes.h"
#include "framework/session/LoadingScreen.h"
#include "framework/session/TQWorldInfo.h"
#include "frontend/ScreenSupport.h"
#include "frontend/tracks/TrackSelectionHandler.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "platform/TQPlugins.h"
#include "platform/analytics/TQAnalytics.h"
#include "platform/games/TQGameNetwork.h"
#include "ui/Services.h"
#include "ui/Utils.h"
#include "ui/popup/PopUpController.h"
#include "ui/screens/TutorialStart.h"
#include "ui/text/EN_LANG.h"

namespace TQ_SnowboardGame::UI {

using Localization::Text;

namespace {

TQPlugin::TQAnalytics::Parameters DescribeGear() {
    const SnowboardGameDatabase& database = *SnowboardGameDatabase::Instance();
    SnowboardPlayerProfile& profile = *SnowboardPlayerProfile::Current();
    const SnowboardCharacterDefinition* rider = database.GetCharacterDefinition(profile.GetCurrentCharacterID());
    const SnowboardBoardDefinition* board = database.GetBoardDefinition(profile.GetCurrentBoardID());
    // Without a rider the index is -1, which makes hasOutfit false before rider is dereferenced.
    // An index past the end is refused too: with 3 outfits, 0 to 2 pass and 3 logs an empty name.
    const int outfit = rider ? profile.GetCharacterProgress(rider->id).outfitIndex : -1;
    const bool hasOutfit = outfit >= 0 && outfit < std::ssize(rider->outfits);
    return {{"CharacterUsed", rider ? rider->localyticName : ""},
            {"OutfitUsed", hasOutfit ? rider->outfits[outfit].localyticName : ""},
            {"BoardUsed", board ? board->localyticName : ""}};
}

void LogSelection(const SnowboardLevelDefinition& track) {
    if (TQPlugin::TQAnalytics* analytics = UIController::Plugins() ? UIController::Plugins()->Analytics() : nullptr) {
        analytics->LogEventWithParameters("Tracks_UserSelections_" + track.localyticName, DescribeGear());
        analytics->LogEventWithParameters("Tracks_UserSelections_AllTracks", DescribeGear());
    }
    Utils::LogEventWithParameter("Tracks_FavouriteTrack", "FavouriteTrack", track.localyticName);
}

} // namespace

void TrackSelectionHandler::CheckTrackSelectionTip() {
    // The tip is marked as shown before the player answers, so either answer, or leaving in
    // between, counts as having seen it.
    if (std::exchange(SnowboardPlayerProfile::Current()->hasShownTrackSelectionHandlerTip, true)) {
        NextPopup();
        return;
    }
    PopUpController::Require().ShowLargeYesNoPopup(Text("popup_tutorial_start_text"), Text(EN_LANG::TUTORIAL_TITLE),
                                                   this, "OnTutorialYes", "OnTutorialNo");
}

// Declining has to move the queue on to the pending reward. OnTutorialYes does not, since it
// starts the tutorial instead.
void TrackSelectionHandler::OnTutorialNo() {
    Utils::LogEventWithParameter("TrackSelection_GoToTutorial", "TrackSelectionGoToTutorial", "No");
    NextPopup();
}

void TrackSelectionHandler::OnTutorialYes() {
    Utils::LogEventWithParameter("TrackSelection_GoToTutorial", "TrackSelectionGoToTutorial", "Yes");
    PlaySoundById(UISound::CLICK_SOUND);
    StartTutorial(*this);
}

bool TrackSelectionHandler::IsLocked() {
    if (isLocked) {
        PlaySoundById(UISound::LOCKED_SOUND);
        PopUpController::Require().ShowLargeInfoPopup(Text(EN_LANG::LOCKED_INFO), Text(EN_LANG::LOCK_TEXT));
    }
    return isLocked;
}

void TrackSelectionHandler::OnContinue() {
    if (IsLocked())
        return;
    const SnowboardLevelDefinition& track = Track();
    LogSelection(track);
    PlaySoundById(UISound::CONTINUE_SOUND);
    // Scenes::Current() is read while this screen is still the current scene, so quitting the game
    // leads back here. Both this and LevelToLoad must be set before SwitchTo.
    TQWorldInfo::Instance()->SetPendingGame(TQGameStartInfo{.GameModePrefab = track.GameModePrefab(),
                                                            .GameOverScene = SnowboardConst::SESSION_RESULT,
                                                            .GameQuitScene = Scenes::Current()});
    LoadingScreen::LevelToLoad = track.sceneName;
    // The scene switched to may differ from the track's own, which LoadingScreen received above
    // under its plain name.
    SwitchTo(SceneForThisDevice(track.sceneName));
}

void TrackSelectionHandler::OnBack() {
    PlaySoundById(UISound::BACK_SOUND);
    SwitchTo(SnowboardConst::CHARA_MOD);
}

void TrackSelectionHandler::OnHighScore() {
    Utils::LogEventWithParameter("TrackSelection_ButtonClicked", "TrackSelectionButtonsClicked", "Leaderboard");
    PlaySoundById(UISound::CLICK_SOUND);
    // Tried from left to right: the game's own leaderboard, then the service's. Only if neither
    // opens is the wish kept for after the sign-in.
    if (!TryOpenOwnLeaderboard(*this) && !ShowLeaderboardWithID(Track().LeaderboardGCId()))
        nativeDialogAfterLogin = eNativeDialogAfterLogin::leaderboard;
}

void TrackSelectionHandler::OnGameCenter() {
    if (!ShowAchievements())
        nativeDialogAfterLogin = eNativeDialogAfterLogin::achievements;
}

void TrackSelectionHandler::playerAuthenticated() {
    // If the event comes without a valid sign-in, the wish stays for the next one.
    if (!Services::GameNetwork()->IsAuthenticated())
        return;
    // Cleared before it is acted on, so a later sign-in does not open the dialog again. Only the
    // last wish is kept: asking for the leaderboard and then the achievements, both in vain, opens
    // just the achievements.
    const eNativeDialogAfterLogin wanted = std::exchange(nativeDialogAfterLogin, eNativeDialogAfterLogin::none);
    if (wanted == eNativeDialogAfterLogin::leaderboard)
        ShowLeaderboardWithID(Track().LeaderboardGCId());
    else if (wanted == eNativeDialogAfterLogin::achievements)
        ShowAchievements();
}

} // namespace TQ_SnowboardGame::UI
