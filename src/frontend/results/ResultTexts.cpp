/*
 * Turns the figures of a session into localized texts: measures, EXP gains, the verdict of a match
 * and messages to share. Both measures are rounded to whole tenths and go through one formatter,
 * while the messages fill a localized pattern from a Story. Nothing is kept between calls.
 */
#include "frontend/results/ResultTexts.h"

#include <cmath>

#include "engine/core/Localization.h"
#include "engine/core/Text.h"
#include "gamedata/SnowboardConst.h"

namespace TQ_SnowboardGame::UI::ResultTexts {

using Localization::Grouped;
using Localization::Text;

namespace {

constexpr float kSlideShare = 0.5f;
constexpr int kTenths = 10;

Measure InTenths(std::int64_t tenths, std::string_view singularKey, std::string_view pluralKey) {
    // Of our languages, just those that group with a comma have a decimal point.
    const char separator = Contains(Grouped(1000), ",") ? '.' : ',';
    // With a decimal point, 123 tenths read "12.3". The singular is for exactly 10 tenths, so 0.9
    // and 1.1 both take the plural.
    return {Grouped(tenths / kTenths) + separator + std::to_string(tenths % kTenths),
            Text(tenths == kTenths ? singularKey : pluralKey)};
}

std::string Challenge(const Story& story) {
    const char* key = story.outcome == Outcome::Win    ? "social_share_mm_win"
                      : story.outcome == Outcome::Draw ? "social_share_mm_draw"
                                                       : "social_share_mm_lost";
    return Substitute(Text(key), {story.player, story.opponent, SnowboardConst::AppStoreURL()});
}

std::string Boast(std::string_view key, const Story& story) {
    return Substitute(Text(key), {story.player, Grouped(story.score), story.track});
}

} // namespace

Measure Duration(float seconds) {
    // Rounding comes before the split into whole and tenth, so 59.96 seconds become 600 tenths and
    // read 60.0.
    return InTenths(std::llrint(seconds * kTenths), "result_second_text", "result_seconds_text");
}

Measure SlideLength(float covered) {
    // Rounded to metres before it is made into tenths, so the decimal is 0. A way of 25 counts as
    // 12.5, which the default rounding takes to the even 12, shown as 12.0.
    return InTenths(std::llrint(covered * kSlideShare) * kTenths, "result_meter_text", "result_meters_text");
}

std::string Gain(std::int64_t exp) {
    return (exp > 0 ? "+" : "") + Grouped(exp);
}

Outcome OutcomeOf(std::int64_t score, std::int64_t opponentScore) {
    if (score == opponentScore)
        return Outcome::Draw;
    return score > opponentScore ? Outcome::Win : Outcome::Loss;
}

std::string Verdict(Outcome outcome) {
    if (outcome == Outcome::Draw)
        return Text("result_you_draw_text");
    return Text(outcome == Outcome::Win ? "result_you_win_text" : "result_you_lost_text");
}

std::string GetSocialTwitterMSG(const Story& story) {
    return story.isMatch ? Challenge(story) : Boast("result_tw_message_share", story);
}

std::string GetSocialMMMSG(const Story& story) {
    // A draw has no verb for the pattern below, so it takes the challenge text, which gives the
    // store address instead of the track.
    if (story.outcome == Outcome::Draw)
        return Challenge(story);
    const std::string verb = Text(story.outcome == Outcome::Win ? "mm_text_won" : "mm_text_lost");
    return Substitute(Text("result_mm_message_share"), {story.player, verb, story.opponent, story.track});
}

std::string GetSocialRegularMSG(const Story& story) {
    return Boast("result_regular_message_share", story);
}

} // namespace TQ_SnowboardGame::UI::ResultTexts
