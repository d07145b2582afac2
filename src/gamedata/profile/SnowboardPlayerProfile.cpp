#include "gamedata/profile/SnowboardPlayerProfile.h"

#include "framework/quality/TQQualitySettings.h"
#include "framework/session/TQGame.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/SnowboardGameDatabase.h"

namespace TQ_SnowboardGame {
namespace {

using SnowboardConst::GAME_MODE;

// With 25 objectives the difficulty is still easy; the 26th makes it medium.
constexpr std::size_t kMostObjectivesAtEasy = 25;

// The database has to exist before a new career is made or reset, since Reset takes its first
// rider, board and tracks from here.
const SnowboardGameDatabase& Database() {
    return *SnowboardGameDatabase::Instance();
}

// No definition becomes the empty id, which GetCurrentLevelDefinition takes to mean that nothing
// is chosen.
template <class Definition>
std::string IdOf(const Definition* definition) {
    return definition ? definition->id : "";
}

// A save may name content that is gone. The first of its kind stands in, and the save keeps its id.

const SnowboardCharacterDefinition* RiderOrFirst(std::string_view id) {
    // The result can still be null when there is no first rider either, so GetCombinedStat checks
    // it.
    const SnowboardCharacterDefinition* rider = Database().GetCharacterDefinition(id);
    return rider ? rider : Database().GetOrderedCharacterDefinition(0);
}

const SnowboardBoardDefinition* BoardOrFirst(std::string_view id) {
    const SnowboardBoardDefinition* board = Database().GetBoardDefinition(id);
    return board ? board : Database().GetOrderedBoardDefinition(0);
}

// Gives a pointer to the member, not the text, so that GetCurrentTrack and SetCurrentTrack share
// one mapping from mode to field. A mode without a track of its own, such as the tutorial, logs a
// warning and uses the freestyle track.
std::string SnowboardPlayerProfile::*TrackOfCurrentMode() {
    switch (GAME_MODE) {
    case eSnowboardGameMode::Freestyle: return &SnowboardPlayerProfile::freestyleTrackID;
    case eSnowboardGameMode::BigAir: return &SnowboardPlayerProfile::bigAirTrackID;
    case eSnowboardGameMode::Halfpipe: return &SnowboardPlayerProfile::halfpipeTrackID;
    case eSnowboardGameMode::Multiplayer: return &SnowboardPlayerProfile::multiplayerTrackID;
    case eSnowboardGameMode::Quickplay: return &SnowboardPlayerProfile::quickplayTrackID;
    default: Log::Warning("INVALID GAME MODE"); return &SnowboardPlayerProfile::freestyleTrackID;
    }
}

// Without a world or an active game the mode is None, which GetCombinedStat treats like a career
// mode.
eSnowboardGameMode ModeBeingPlayed() {
    const TQWorldInfo* world = TQWorldInfo::Instance();
    const TQGame* game = world ? world->ActiveGame() : nullptr;
    return game ? game->GameMode() : eSnowboardGameMode::None;
}

// A field not copied here falls back to its starting value on Reset, so a new one that must
// outlive the career belongs in this list. The quick play lists are moved, which leaves the old
// profile spent.
void KeepOutsideTheCareer(SnowboardPlayerProfile& from, SnowboardPlayerProfile& to) {
    to.profileName = from.profileName;
    to.profileLanguage = from.profileLanguage;
    to.hasCheckedAge = from.hasCheckedAge;
    to.isValidAge = from.isValidAge;
    to.playingHand = from.playingHand;
    to.hasShownRewardAvailablePopup = from.hasShownRewardAvailablePopup;
    to.hasTwitterPosted = from.hasTwitterPosted;

    to.characterIDQP = from.characterIDQP;
    to.characterOutfitQP = from.characterOutfitQP;
    to.boardIDQP = from.boardIDQP;
    to.quickplayTrackID = from.quickplayTrackID;
    to.quickplayProgress = std::move(from.quickplayProgress);
    to.quickplayCompleted = std::move(from.quickplayCompleted);
    to.quickplayEventsCompleted = from.quickplayEventsCompleted;
    to.quickplayEventsCompletedReviewShown = from.quickplayEventsCompletedReviewShown;
}

} // namespace

SnowboardPlayerProfile* SnowboardPlayerProfile::Current() {
    const TQWorldInfo* world = TQWorldInfo::Instance();
    const TQPlayerInfo* player = world ? world->GetMainPlayer() : nullptr;
    // The cast also gives null when the saved profile is of another kind.
    return player ? dynamic_cast<SnowboardPlayerProfile*>(player->SavedProfile()) : nullptr;
}

// The name has been moved into the base by now, so the log reads profileName. Reset carries that
// name over to the fresh object.
SnowboardPlayerProfile::SnowboardPlayerProfile(std::string name) : TQPlayerProfile(std::move(name)) {
    Log::Info("SnowboardPlayerProfile-->>>> {}", profileName);
    Reset();
}

void SnowboardPlayerProfile::Reset() {
    // The default constructor does not call Reset, so this does not recurse. Replacing the whole
    // object frees the old progress records when this function ends, and references to them must
    // not be kept past it.
    SnowboardPlayerProfile old = std::exchange(*this, SnowboardPlayerProfile());
    KeepOutsideTheCareer(old, *this);

    // A new career differs from the field defaults, which stand for elements missing from a
    // document: musicLevel, for one, is OFF there and MEDIUM here.
    profileEXP = SnowboardConst::PROFILE_DEFAULT_EXP;
    playerName = TQPlayerInfo::DEFAULT_PLAYERNAME;
    sensitivityLevel = SensitivityLevel::MEDIUM;
    musicLevel = sfxLevel = AudioLevel::MEDIUM;
    videoRecording = leaderboardState = ToggleValue::ON;

    currentCharacterID = IdOf(Database().GetOrderedCharacterDefinition(0));
    currentBoardID = IdOf(Database().GetOrderedBoardDefinition(0));
    freestyleTrackID = IdOf(Database().GetOrderedLevelDefinition(0, eSnowboardGameMode::Freestyle));
    bigAirTrackID = IdOf(Database().GetOrderedLevelDefinition(0, eSnowboardGameMode::BigAir));
    halfpipeTrackID = IdOf(Database().GetOrderedLevelDefinition(0, eSnowboardGameMode::Halfpipe));
    // Has to follow the freestyle choice above, whose id it copies.
    multiplayerTrackID = freestyleTrackID;
}

// A negative amount takes experience away but stops at nought: 50 with -80 added ends at 0.
void SnowboardPlayerProfile::AddEXP(std::int64_t amount) {
    constexpr std::int64_t kMax = SnowboardConst::MAX_EXP;
    // Each within bounds first, so that the sum cannot overflow.
    const std::int64_t balance = std::clamp<std::int64_t>(profileEXP, 0, kMax) + std::clamp(amount, -kMax, kMax);
    profileEXP = std::clamp<std::int64_t>(balance, 0, kMax);
}

void SnowboardPlayerProfile::AddCareerPoints(std::int64_t points) {
    constexpr std::int64_t kMax = SnowboardConst::MAX_CAREER_POINTS;
    // Both sides are capped before the addition, so two huge values cannot overflow, and the sum
    // is capped once more.
    careerPoints = std::min(std::min(careerPoints, kMax) + std::min(points, kMax), kMax);
}

int SnowboardPlayerProfile::GetGameDifficulty() const {
    return static_cast<int>(unlockedObjectives.size() > kMostObjectivesAtEasy ? eDifficulty::medium
                                                                              : eDifficulty::easy);
}

int SnowboardPlayerProfile::GetProgress() {
    const SnowboardGameDatabase& database = Database();
    const int total = database.GetLevelCountForProgress() + database.GetOutfitCountForProgress() +
                      database.GetBoardCountForProgress() + database.AchievementDefinitions.Count();
    const int done = database.GetUnlockedLevelCountForProgress(this) + database.GetUnlockedOutfitCountForProgress() +
                     database.GetUnlockedBoardCountForProgress() + database.GetUnlockedAchievementCount(this);
    // The equal case comes first so that a database with nothing to unlock gives 100 instead of
    // dividing nought by nought. Otherwise 45 of 60 gives 75.
    return done == total ? 100 : RoundToInt(static_cast<float>(done) / static_cast<float>(total) * 100.0f);
}

// Counting stops at the cap, so 51 is stored as 50. The other three setters do the same, which
// lets four full counts total 200.
void SnowboardPlayerProfile::SetCompletedFreestyleSessions(int count) {
    completedFreestyleSessions = std::min(count, kMaxCountedSessions);
}

void SnowboardPlayerProfile::SetCompletedBigairSessions(int count) {
    completedBigairSessions = std::min(count, kMaxCountedSessions);
}

void SnowboardPlayerProfile::SetCompletedHalfpipeSessions(int count) {
    completedHalfpipeSessions = std::min(count, kMaxCountedSessions);
}

void SnowboardPlayerProfile::SetCompletedMultiplayerSessions(int count) {
    completedMultiplayerSessions = std::min(count, kMaxCountedSessions);
}

int SnowboardPlayerProfile::GetTotalSessions() const {
    return completedFreestyleSessions + completedBigairSessions + completedHalfpipeSessions +
           completedMultiplayerSessions;
}

// Overwrites whatever the player had chosen for recording.
void SnowboardPlayerProfile::SyncWithQualitySettings() {
    videoRecording = TQQualitySettings::deviceQuality == eQualityLevel::Low ? ToggleValue::OFF : ToggleValue::ON;
}

const std::string& SnowboardPlayerProfile::GetCurrentTrack() const {
    return this->*TrackOfCurrentMode();
}

void SnowboardPlayerProfile::SetCurrentTrack(std::string_view trackID) {
    this->*TrackOfCurrentMode() = trackID;
}

// May change the profile, which is why it is not const. An id that is set but unknown is left
// alone and not replaced by the first track.
const SnowboardLevelDefinition* SnowboardPlayerProfile::GetCurrentLevelDefinition() {
    if (GetCurrentTrack().empty()) {
        Log::Warning("Current track was empty!");
        SetCurrentTrack(IdOf(Database().GetOrderedLevelDefinition(0, GAME_MODE)));
    }
    return Database().GetLevelDefinition(GetCurrentTrack());
}

// Quick play has a rider and board of its own, so choosing there leaves the career's choice as it
// was.
const std::string& SnowboardPlayerProfile::GetCurrentCharacterID() const {
    return GAME_MODE == eSnowboardGameMode::Quickplay ? characterIDQP : currentCharacterID;
}

const std::string& SnowboardPlayerProfile::GetCurrentBoardID() const {
    return GAME_MODE == eSnowboardGameMode::Quickplay ? boardIDQP : currentBoardID;
}

// Works in order from fixed stats to built-up ones: the tutorial gives its own rider's default,
// quick play gives the rider's quick play stat, and other modes add upgrades and board. A default
// of 3 with an upgrade of 1 and a boost of 0.5 gives 4.5.
float SnowboardPlayerProfile::GetCombinedStat(eStatType stat) {
    const eSnowboardGameMode mode = ModeBeingPlayed();
    const bool isTutorial = mode == eSnowboardGameMode::Tutorial;
    const auto* rider = RiderOrFirst(isTutorial ? Database().TutorialCharacterID : GetCurrentCharacterID());
    if (!rider)
        return 0.0f;
    if (isTutorial)
        return rider->GetDefaultStat(stat);
    if (mode == eSnowboardGameMode::Quickplay)
        return rider->GetStatQP(stat);

    const SnowboardBoardDefinition* board = BoardOrFirst(GetCurrentBoardID());
    const float upgrade = GetCharacterProgress(GetCurrentCharacterID()).GetUpgradeStat(stat);
    return rider->GetDefaultStat(stat) + upgrade + (board ? board->GetStatBoost(stat) : 0.0f);
}

} // namespace TQ_SnowboardGame
