/*
 * Ties each listed member of the profile to the element name under which it is saved. Describe
 * hands the builder a name and a member pointer for each entry, with bounds for some of the
 * numbers, and Record passes the object on to RecordOf. Some flags are registered twice, under two
 * spellings that lead to one member. The lists registered here are those that the profile's
 * progress methods search and extend, so a change to how those methods use a list also changes
 * what a saved career means.
 */
#include "gamedata/profile/SnowboardPlayerProfile.h"

#include <limits>

#include "common/TQXMLSerialization.h"
#include "gamedata/SnowboardConst.h"

namespace TQ_SnowboardGame {

// These names and their order are the saved document.
void SnowboardPlayerProfile::Describe(TypeBuilder<SnowboardPlayerProfile>& type) {
    using Self = SnowboardPlayerProfile;
    // The builder gets the type's name as text, so renaming the C++ class alone leaves the
    // description as it was, while editing this string changes it.
    type.Name("TQ_SnowboardGame.SnowboardPlayerProfile").Base<TQPlayerProfile>();
    // Only a career written by hand holds more or less than these bounds, and adding to it could overflow.
    const Support::TQXMLBounds sessions{0, kMaxCountedSessions};
    // The upper bound is the game's own limit, so changing MAX_EXP also changes the range that a
    // saved career may hold. The same goes for MAX_CAREER_POINTS below.
    type.Field("profileEXP", &Self::profileEXP, Support::TQXMLBounds{0, SnowboardConst::MAX_EXP});
    type.Field("profileLanguage", &Self::profileLanguage);
    type.Field("playerName", &Self::playerName);
    type.Field("playerEmail", &Self::playerEmail);
    type.Field("careerPoints", &Self::careerPoints, Support::TQXMLBounds{0, SnowboardConst::MAX_CAREER_POINTS});
    type.Field("hasDoneContentUpdate", &Self::hasDoneContentUpdate);
    type.Field("hasDoneTutorialTask1", &Self::hasDoneTutorialTask1);
    type.Field("hasDoneTutorialTask2", &Self::hasDoneTutorialTask2);
    type.Field("hasDoneTutorialTask3", &Self::hasDoneTutorialTask3);
    type.Field("hasDoneTutorialTask4", &Self::hasDoneTutorialTask4);
    type.Field("hasDoneTutorialTask5", &Self::hasDoneTutorialTask5);
    type.Field("hasDoneTutorialTask6", &Self::hasDoneTutorialTask6);
    type.Field("hasDoneTutorialTask7", &Self::hasDoneTutorialTask7);
    type.Field("hasCheckedAge", &Self::hasCheckedAge);
    type.Field("isValidAge", &Self::isValidAge);
    type.Field("currentCharacterID", &Self::currentCharacterID);
    type.Field("characterIDQP", &Self::characterIDQP);
    type.Field("characterOutfitQP", &Self::characterOutfitQP);
    type.Field("currentBoardID", &Self::currentBoardID);
    type.Field("boardIDQP", &Self::boardIDQP);
    type.Field("currentStance", &Self::currentStance);
    type.Field("freestyleTrackID", &Self::freestyleTrackID);
    type.Field("bigAirTrackID", &Self::bigAirTrackID);
    type.Field("halfpipeTrackID", &Self::halfpipeTrackID);
    type.Field("multiplayerTrackID", &Self::multiplayerTrackID);
    type.Field("quickplayTrackID", &Self::quickplayTrackID);
    type.Field("isStickLock", &Self::isStickLock);
    type.Field("uiOpacityLevel", &Self::uiOpacityLevel);
    type.Field("playingHand", &Self::playingHand);
    type.Field("steeringSystem", &Self::steeringSystem);
    type.Field("sensitivityLevel", &Self::sensitivityLevel);
    type.Field("videoRecording", &Self::videoRecording);
    type.Field("musicLevel", &Self::musicLevel);
    type.Field("sfxLevel", &Self::sfxLevel);
    type.Field("isUsingOwnMusic", &Self::isUsingOwnMusic);
    type.Field("leaderboardState", &Self::leaderboardState);
    type.Field("autoSubmitScore", &Self::autoSubmitScore);
    type.Field("hasShownAutoSubmitPopup", &Self::hasShownAutoSubmitPopup);
    type.Field("hasShownRewardAvailablePopup", &Self::hasShownRewardAvailablePopup);
    type.Field("hasShownCreatePopfile", &Self::hasShownCreatePopfile);
    type.Field("hasShownCharacterRoomHandlerTip", &Self::hasShownCharacterRoomHandlerTip);
    type.Field("hasShownFireTVTip", &Self::hasShownFireTVTip);
    type.Field("hasShownTVOSRemoteTrickList", &Self::hasShownTVOSRemoteTrickList);
    type.Field("hasShownCharacterRoomHandlerBoardTip", &Self::hasShownCharacterRoomHandlerBoardTip);
    type.Field("hasShownTrackSelectionHandlerTip", &Self::hasShownTrackSelectionHandlerTip);
    type.Field("hasShownSessionInfo", &Self::hasShownSessionInfo);
    type.Field("hasShownUpdatePopup", &Self::hasShownUpdatePopup);
    type.Field("sawVevudiraPopup", &Self::sawVevudiraPopup);
    type.Field("sawCongratsScreen", &Self::sawCongratsScreen);
    type.Field("lastLoadingScreenIndex", &Self::lastLoadingScreenIndex);
    // The leading underscore belongs to the saved name, here and in the next entry. Dropping it to
    // match the neighbours would name a different element, and careers already saved would lose
    // these two flags.
    type.Field("_hasShownHostModeTip", &Self::_hasShownHostModeTip);
    type.Field("_hasShownJoinTip", &Self::_hasShownJoinTip);
    // Level records are looked up by ID and character records by characterID, and the search stops
    // at the first match. Two records for one level would leave the second out of
    // GetLevelProgress's reach.
    type.Field("levelProgresses", &Self::levelProgresses);
    type.Field("characterProgresses", &Self::characterProgresses);
    // This list and the next hold bare identifiers, as do the unlocked objectives and
    // achievements. Only presence counts when they are searched, and the methods that add to them
    // skip an identifier already there.
    type.Field("boardPurchases", &Self::boardPurchases);
    type.Field("levelPurchases", &Self::levelPurchases);
    type.Field("unlockedObjectives", &Self::unlockedObjectives);
    type.Field("unlockedAchievements", &Self::unlockedAchievements);
    // Quick play looks up its objectives here, while the other modes use unlockedObjectives, so
    // the two lists can disagree about the same objective.
    type.Field("quickplayProgress", &Self::quickplayProgress);
    type.Field("quickplayCompleted", &Self::quickplayCompleted);
    // Half the range leaves room to add: with a 32-bit int the bound is 1073741823, and even two
    // such counts make 2147483646, which still fits.
    type.Field("quickplayEventsCompleted", &Self::quickplayEventsCompleted,
               Support::TQXMLBounds{0, std::numeric_limits<int>::max() / 2});
    type.Field("quickplayEventsCompletedReviewShown", &Self::quickplayEventsCompletedReviewShown);
    type.Field("hasTwitterPosted", &Self::hasTwitterPosted);
    // The four session counters share one range that starts at 0, so a change to
    // kMaxCountedSessions reaches them all.
    type.Field("completedFreestyleSessions", &Self::completedFreestyleSessions, sessions);
    type.Field("completedBigairSessions", &Self::completedBigairSessions, sessions);
    type.Field("completedHalfpipeSessions", &Self::completedHalfpipeSessions, sessions);
    type.Field("completedMultiplayerSessions", &Self::completedMultiplayerSessions, sessions);

    // The document holds these flags a second time. On reading, the later element wins.
    type.Field("HasDoneContentUpdate", &Self::hasDoneContentUpdate);
    // If a document has hasDoneTutorialTask1 as true and this element after it as false, the
    // member ends up false. The two spellings differ only in the case of the first letter, so
    // names have to be compared with their case.
    type.Field("HasDoneTutorialTask1", &Self::hasDoneTutorialTask1);
    type.Field("HasDoneTutorialTask2", &Self::hasDoneTutorialTask2);
    type.Field("HasDoneTutorialTask3", &Self::hasDoneTutorialTask3);
    type.Field("HasDoneTutorialTask4", &Self::hasDoneTutorialTask4);
    type.Field("HasDoneTutorialTask5", &Self::hasDoneTutorialTask5);
    type.Field("HasDoneTutorialTask6", &Self::hasDoneTutorialTask6);
    type.Field("HasDoneTutorialTask7", &Self::hasDoneTutorialTask7);
    type.Field("HasCheckedAge", &Self::hasCheckedAge);
    type.Field("IsValidAge", &Self::isValidAge);
    type.Field("HasTwitterPosted", &Self::hasTwitterPosted);
}

// Here *this has the type SnowboardPlayerProfile, so it is the whole profile and not just its base
// part that goes to RecordOf.
RecordRef SnowboardPlayerProfile::Record() const {
    return RecordOf(*this);
}

} // namespace TQ_SnowboardGame
