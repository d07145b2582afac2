/*
 * Works out what a session earns and enters the outcome in the profile. The functions keep no
 * state of their own. CountSession adds to the counters each time it is called, so its caller must
 * see to it that a session is counted once, while ClaimNextTrack looks at the profile to tell
 * whether the track was dealt with before.
 */
#include "frontend/results/SessionAwards.h"

#include "framework/session/TQGameResults.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "scoring/session/SnowboardGame.h"
#include "scoring/session/SnowboardPlayerResults.h"

namespace TQ_SnowboardGame::UI::SessionAwards {

namespace {

constexpr int kObjectivesForNextTrack = 4;

} // namespace

std::int64_t LevelExp(const SnowboardGame& mode, const SnowboardPlayerResults& rider, bool isPrivateMatch) {
    std::int64_t exp = 0;
    // A completed ride earns the full gain, and one cut short by a lost connection earns the gain
    // without its base. Any other unfinished ride stays at 0. A private match then doubles the
    // result, so 300 becomes 600.
    if (rider.hasCompletedTrack)
        exp = mode.GetLevelGain(rider.score);
    else if (rider.hasDisconnectedFromMultiplayerGame)
        exp = mode.GetLevelGainWithoutBase(rider.score);
    return isPrivateMatch ? 2 * exp : exp;
}

void CountSession(SnowboardPlayerProfile& profile, const TQGameResults& game) {
    if (!game.isMatchComplete)
        return;
    // A multiplayer session counts here and again in the counter of its mode below.
    if (game.isMultiplayerGame)
        profile.SetCompletedMultiplayerSessions(profile.completedMultiplayerSessions + 1);

    if (game.gameMode == eSnowboardGameMode::Freestyle)
        profile.SetCompletedFreestyleSessions(profile.completedFreestyleSessions + 1);
    else if (game.gameMode == eSnowboardGameMode::Halfpipe)
        profile.SetCompletedHalfpipeSessions(profile.completedHalfpipeSessions + 1);
    else if (game.gameMode == eSnowboardGameMode::BigAir)
        profile.SetCompletedBigairSessions(profile.completedBigairSessions + 1);
    else
        Log::Info("No case for this enum state.");
}

bool RecordHighScore(SnowboardPlayerProfile& profile, const SnowboardLevelDefinition& track, std::int64_t score) {
    // Read before the new score is stored, or the score would be compared with itself. After a
    // best of 5000, a score of 6000 gives true and another 5000 gives false; with no earlier score
    // the result is false.
    const std::int64_t previous = profile.GetLevelProgress(track.id).highScore;
    profile.SetHighScoreForLevel(track.id, score);
    return previous > 0 && score > previous;
}

const SnowboardLevelDefinition* TrackAfter(const SnowboardLevelDefinition& track) {
    return SnowboardGameDatabase::Instance()->GetOrderedLevelDefinition(track.order + 1, track.type);
}

bool NextLevelConditionsMet(SnowboardPlayerProfile& profile, const SnowboardLevelDefinition& track) {
    return track.GetAchievementUnlockedCount(&profile) >= kObjectivesForNextTrack;
}

const SnowboardLevelDefinition* ClaimNextTrack(SnowboardPlayerProfile& profile, const SnowboardLevelDefinition& track) {
    const SnowboardLevelDefinition* next = TrackAfter(track);
    // The null test has to stay first, because the other two read `next`. A track that was already
    // bought is not given out as a reward.
    const bool canBeEarned = next && next->unlockType == SnowboardLevelDefinition::eUnlockType::progress_or_purchased &&
                             !profile.LevelIsPurchased(next->id);
    if (!canBeEarned || profile.GetLevelProgress(track.id).hasCheckedNextLevelConditions ||
        !NextLevelConditionsMet(profile, track))
        return nullptr;
    // The mark goes on the track that was ridden, not on the one that it opens.
    profile.SetLevelProgressConditionsMet(track.id, true);
    return next;
}

} // namespace TQ_SnowboardGame::UI::SessionAwards
