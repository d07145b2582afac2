#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The texts of requests to the online leaderboard: 13 fields, joined by "#". A track is named by its localisation key.
namespace SCORE {

enum class eServerResuestFor { score, combo, career };
enum class eServerResuestType { getdata, postdata };

std::string FormatScore(std::string_view name, std::string_view trackId, std::int64_t submitScore,
                        std::int64_t comboScore, std::int64_t careerScore, std::string_view charName,
                        eServerResuestType type, eServerResuestFor reqfor);

/// One post feeds all three kinds of board.
std::string FormattedPostDataForTrack(std::string_view name, std::string_view trackId, std::int64_t submitScore,
                                      std::int64_t comboScore, std::int64_t careerScore, std::string_view charName);
std::string FormattedGetDataForTrack(std::string_view name, std::string_view trackId);
std::string FormattedGetDataForCareer(std::string_view name);
std::string FormattedGetDataForCombo(std::string_view name);

} // namespace SCORE
