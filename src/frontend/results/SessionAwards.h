#pragma once

#include <cstdint>

#include "gamedata/Namespace.h"

namespace TQ_GameplayFramework {
struct TQGameResults;
}

namespace TQ_SnowboardGame {
class SnowboardGame;
class SnowboardLevelDefinition;
class SnowboardPlayerProfile;
struct SnowboardPlayerResults;
} // namespace TQ_SnowboardGame

/// What a finished session is worth. SessionLedger applies each of these rules once.
namespace TQ_SnowboardGame::UI::SessionAwards {

/// The track's own EXP: nothing for an unfinished ride, and double in a private match.
std::int64_t LevelExp(const SnowboardGame& mode, const SnowboardPlayerResults& rider, bool isPrivateMatch);

/// Adds a session that was ridden to its end to the profile's counters.
void CountSession(SnowboardPlayerProfile& profile, const TQGameResults& game);

/// True when it beats an earlier score. A track's first score is stored too, but beats nothing.
bool RecordHighScore(SnowboardPlayerProfile& profile, const SnowboardLevelDefinition& track, std::int64_t score);

/// Null after the last track of a mode.
const SnowboardLevelDefinition* TrackAfter(const SnowboardLevelDefinition& track);
bool NextLevelConditionsMet(SnowboardPlayerProfile& profile, const SnowboardLevelDefinition& track);
/// The track that the objectives of this one have opened, the first time that it is asked; otherwise null.
const SnowboardLevelDefinition* ClaimNextTrack(SnowboardPlayerProfile& profile, const SnowboardLevelDefinition& track);

} // namespace TQ_SnowboardGame::UI::SessionAwards
