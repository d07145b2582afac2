#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/session/TQGameResults.h"

// What the goals that one run has unlocked are worth. These pay nothing: the caller adds the sum to the profile.
namespace TQ_SnowboardGame {

class SnowboardLevelDefinition;
class SnowboardPlayerProfile;

/// An objective pays by how many of its track's were done before it. Modes without a table of their own pay nothing.
std::int64_t ObjectiveExp(eSnowboardGameMode mode, int doneBefore, int doneInRun);

/// The same for a run on that track, whose earlier objectives it reports to the analytics.
std::int64_t ObjectiveExpGain(SnowboardPlayerProfile& profile, const SnowboardLevelDefinition* track,
                              eSnowboardGameMode mode, const std::vector<std::string>& unlockedInRun);

} // namespace TQ_SnowboardGame
