#include "ui/popup/CareerPartWords.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Localization.h"
#include "engine/core/Text.h"
#include "platform/time/TQDailyReward.h"

namespace TQ_SnowboardGame::UI {
namespace {

/// The most precise rule first: a part is named by the first whose stored name it is, or begins with followed by '/'.
/// A `piece` rule matches where the stored name holds it, as the local scores' keys do.
struct Words {
    std::string_view stored;
    std::string_view text;
    bool isPiece = false;
};

constexpr Words kWords[] = {
    {"PROFILES/profileEXP", "career_part_exp"},
    {"PROFILES/playerName", "career_part_name"},
    {"PROFILES/careerPoints", "career_part_points"},
    {"PROFILES/levelProgresses", "career_part_tracks"},
    {"PROFILES/characterProgresses", "career_part_riders"},
    {"PROFILES", "career_part_profile"},
    {"SCORE", "career_part_scores", true},
    {"NAME", "career_part_scores", true},
};

std::string_view TextFor(std::string_view part) {
    if (TQPlugin::TQDailyReward::HoldsPart(part))
        return "career_part_daily_reward";
    for (const Words& words : kWords) {
        const bool isIt = words.isPiece ? Contains(part, words.stored)
                                        : part == words.stored || (part.starts_with(words.stored) &&
                                                                   part.substr(words.stored.size()).starts_with('/'));
        if (isIt)
            return words.text;
    }
    return "career_part_setting";
}

} // namespace

std::vector<std::string> PlayerWordsFor(const std::vector<std::string>& parts) {
    std::vector<std::string_view> texts;
    for (const std::string& part : parts)
        if (const std::string_view text = TextFor(part); std::ranges::find(texts, text) == texts.end())
            texts.push_back(text);
    std::vector<std::string> named;
    for (const std::string_view text : texts)
        if (std::string words = Localization::Text(text); std::ranges::find(named, words) == named.end())
            named.push_back(std::move(words));
    return named;
}

} // namespace TQ_SnowboardGame::UI
