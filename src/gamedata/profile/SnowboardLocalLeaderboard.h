#pragma once

#include <string_view>
#include <vector>

#include "gamedata/profile/RecordTemplate.h"

/// The scores made on this device, kept in the preferences: one table for each track, one of best combos and one of
/// career totals. Entries are only ever added, and reach the disk with the next save of the profile.
namespace TQ_SnowboardGame::SnowboardLocalLeaderboard {

void SaveLocalScore(std::string_view name, std::string_view levelID, std::int64_t totalScore,
                    std::string_view charName);
void SaveLocalCombo(std::string_view name, std::int64_t totalScore, std::string_view charName);
void SaveLocalCareerScore(std::string_view name, std::int64_t totalScore);

/// Best first; of equal scores, the earlier.
std::vector<RecordTemplate> GetLocalScore(std::string_view levelID);
std::vector<RecordTemplate> GetLocalCombo();
std::vector<RecordTemplate> GetLocalCareer();

/// A screenful of the widest possible rows, for checking the layout.
std::vector<RecordTemplate> GetFakeScore(std::string_view levelID);

/// 64-bit preferences, kept as text. One that is not a number reads as the default.
std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
void SetLong(std::string_view key, std::int64_t value);

} // namespace TQ_SnowboardGame::SnowboardLocalLeaderboard
