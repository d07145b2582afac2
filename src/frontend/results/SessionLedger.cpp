/*
 * Carries one finished session into the profile, the leaderboards and the analytics. OfLastSession
 * builds a ledger from the results that the world still holds. PostScores and Pay each book the
 * session first, so either may come first, and Settle runs the whole chain. Two guards keep
 * entries single: flags in the ledger stop its own repeats, and a mark on the rider's results
 * stops a later ledger.
 */
#include "frontend/results/SessionLedger.h"

#include "framework/session/TQGameResults.h"
#include "framework/session/TQWorldInfo.h"
#include "frontend/leaderboards/OnlineLeaderboard.h"
#include "frontend/leaderboards/SCORE.h"
#include "frontend/leaderboards/ServiceBoards.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/menus/SnowboardMenuHelper.h"
#include "gamedata/profile/SnowboardLocalLeaderboard.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "platform/analytics/SnowboardAnalyticsHelper.h"
#include "platform/games/TQGameNetwork.h"
#include "platform/services/ReviewRequest.h"
#include "scoring/goals/GoalExp.h"
#include "scoring/goals/SnowboardAchievementController.h"
#include "scoring/session/SnowboardGame.h"
#include "scoring/session/SnowboardPlayerResults.h"
#include "ui/Services.h"
#include "ui/Utils.h"

namespace TQ_SnowboardGame::UI {

namespace {

using ExpSource = SnowboardAnalyticsHelper::eResourceEventItemType;

constexpr int kReviewTrackOrder = 3; ///< the second region's first track

SnowboardPlayerProfile& Profile() {
    return *SnowboardPlayerProfile::Current();
}

std::string RiderKey() {
    const auto* rider = SnowboardGameDatabase::Instance()->GetCharacterDefinition(Profile().GetCurrentCharacterID());
    return rider ? rider->leaderboardLocalizationKey : "";
}

// A mode without a source gives nothing; Pay then skips the analytics event but still adds the
// EXP.
std::optional<ExpSource> ExpSourceOf(eSnowboardGameMode mode) {
    switch (mode) {
    case eSnowboardGameMode::Freestyle: return ExpSource::FreeStyle;
    case eSnowboardGameMode::Halfpipe: return ExpSource::HalfPipe;
    case eSnowboardGameMode::BigAir: return ExpSource::BigAir;
    default: return std::nullopt;
    }
}

} // namespace

std::optional<SessionLedger> SessionLedger::OfLastSession() {
    const TQWorldInfo* world = TQWorldInfo::Instance();
    const std::shared_ptr<TQGameResults> game = world ? world->previousGameResults : nullptr;
    SnowboardPlayerResults* rider = SnowboardPlayerResults::Local(game.get());
    // The scene's name is read only when a local rider was found, so the one test of `track`
    // covers a missing rider as well as an unknown scene.
    const SnowboardLevelDefinition* track =
        rider ? SnowboardGameDatabase::Instance()->GetLevelDefinationBySceneName(game->levelName) : nullptr;
    if (!track)
        return std::nullopt;
    return SessionLedger(game, *rider, *track);
}

SessionLedger::SessionLedger(std::shared_ptr<TQGameResults> game, SnowboardPlayerResults& rider,
                             const SnowboardLevelDefinition& track)
    : m_game(std::move(game)), m_rider(&rider), m_track(&track), m_wasSettledBefore(rider.expWasConsumed) {
    // The gain depends on the rules of the game mode. If the active prefab is not a SnowboardGame,
    // the level EXP stays 0 and the other gains still count.
    if (const auto* mode = dynamic_cast<const SnowboardGame*>(TQWorldInfo::Instance()->ActiveGamePrefab()))
        m_levelExp = SessionAwards::LevelExp(*mode, rider, m_game->isMultiplayerGame && m_game->isPrivateMatch);
}

const TQPlayerResults* SessionLedger::Opponent() const {
    const auto opponent = std::ranges::find_if(m_game->playerStateList, &TQPlayerResults::isRemote);
    return opponent != m_game->playerStateList.end() ? opponent->get() : nullptr;
}

void SessionLedger::Book() {
    // The exchange sets the flag and returns its old value, so the first call goes on and later
    // ones stop here.
    if (m_wasSettledBefore || std::exchange(m_isBooked, true))
        return;
    SnowboardPlayerProfile& profile = Profile();
    // Taken before the points are added, because CareerBefore has to give the total without this
    // ride.
    cachedCareerTotal = profile.careerPoints;
    profile.AddCareerPoints(m_rider->score);
    if (m_game->didTimeRunOut)
        Utils::LogEventWithParameter("Game_TimeRunOut", "GameTimeRunOut",
                                     SnowboardConst::GetLocalyticNameForScene(m_game->levelName));
    SessionAwards::CountSession(profile, *m_game);
    m_beatHighScore = SessionAwards::RecordHighScore(profile, *m_track, m_rider->score);
    UnlockNextTrack();
    bonusObjectiveEXP = ObjectiveExpGain(profile, m_track, m_game->gameMode, m_rider->unlockedObjectives);

    // Asking is what unlocks them, and queues their popups.
    SnowboardGameDatabase::Instance()->AchievementDefinitions.CountUnlocked(&profile);
}

void SessionLedger::UnlockNextTrack() const {
    const SnowboardLevelDefinition* unlocked = SessionAwards::ClaimNextTrack(Profile(), *m_track);
    SnowboardMenuHelper* menus = SnowboardMenuHelper::Instance(); // null while the game quits
    // The claim above has already been entered in the profile, so without a menu helper only the
    // notice for the track selection is left out.
    if (unlocked && menus) {
        TrackSelectionHandlerHelper& record = menus->trackSelectionHandlerHelper;
        record.SESSION_HAS_NEW_TRACK = !m_game->isMultiplayerGame;
        record.NEW_UNLOCKED_TRACK() = unlocked->id;
    }
    const SnowboardLevelDefinition* next = SessionAwards::TrackAfter(*m_track);
    // Depends on the place of the ridden track alone, whether or not this ride has just opened the
    // next one.
    if (next && next->order == kReviewTrackOrder)
        ReviewRequest::Request("", "");
}

std::int64_t SessionLedger::CurrentExpGain() const {
    return m_levelExp + bonusObjectiveEXP + bonusAchievementEXP + m_dailyRewardExp;
}

void SessionLedger::Pay() {
    if (m_wasSettledBefore)
        return;
    Book();
    // Set before the amount is looked at, so a session that earned nothing also counts as settled
    // for a later ledger.
    m_rider->expWasConsumed = true;
    // Only the difference is paid. With a level gain of 300 and 200 for objectives, the first call
    // pays 500; if 50 for achievements is added later, the next call pays 50. A daily reward
    // raises both sides equally and so adds nothing here.
    const std::int64_t owed = CurrentExpGain() - m_paid;
    if (owed <= 0)
        return;
    if (const std::optional<ExpSource> source = ExpSourceOf(m_game->gameMode))
        SnowboardAnalyticsHelper::LogResourceEvent(owed, *source, m_game->levelID);
    Profile().AddEXP(owed);
    m_paid += owed;
}

void SessionLedger::Settle() {
    // Has to come before the pending EXP is taken: posting books the session, and booking may
    // unlock achievements and queue them.
    PostScores();
    SnowboardAchievementController* achievements = SnowboardAchievementController::Instance();
    // For a session settled before, the queue is left alone, since Pay would return without paying
    // what had been taken from it.
    if (achievements && !m_wasSettledBefore)
        bonusAchievementEXP += achievements->TakePendingExp();
    Pay();
}

void SessionLedger::PostScores() {
    if (m_wasSettledBefore || std::exchange(m_isPosted, true))
        return;
    // Booked first, so that the career total sent to the boards includes this ride.
    Book();
    // The games service takes the place of the game's own boards, so the player's auto-submit
    // setting matters only without it.
    if (ServiceBoards::AreAvailable()) {
        ReportToGamesService();
        return;
    }
    SubmitLocalScore();
    if (Profile().autoSubmitScore == ToggleValue::ON)
        SubmitOnlineScore();
}

void SessionLedger::ReportToGamesService() const {
    TQPlugin::TQGameNetwork& service = *Services::GameNetwork();
    service.ReportLeaderboardScore(m_rider->score, m_track->LeaderboardGCId());
    service.ReportLeaderboardScore(m_rider->bestCombo, ServiceBoards::BestComboId());
    service.ReportLeaderboardScore(Profile().careerPoints, ServiceBoards::CareerId());
}

void SessionLedger::SubmitLocalScore() const {
    const std::string& name = Profile().playerName;
    SnowboardLocalLeaderboard::SaveLocalScore(name, m_track->id, m_rider->score, RiderKey());
    SnowboardLocalLeaderboard::SaveLocalCombo(name, m_rider->bestCombo, RiderKey());
    SnowboardLocalLeaderboard::SaveLocalCareerScore(name, Profile().careerPoints);
}

void SessionLedger::SubmitOnlineScore() const {
    OnlineLeaderboard::Send(SCORE::FormattedPostDataForTrack(Profile().playerName, m_track->localizationKey,
                                                             m_rider->score, m_rider->bestCombo, Profile().careerPoints,
                                                             RiderKey()));
}

} // namespace TQ_SnowboardGame::UI
