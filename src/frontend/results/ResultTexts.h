#pragma once

#include <cstdint>
#include <string>

/// The results in words, in the current language.
namespace TQ_SnowboardGame::UI::ResultTexts {

/// A number with one decimal, and the word for its unit.
struct Measure {
    std::string number;
    std::string unit;
};

Measure Duration(float seconds);
/// A slide counts as half of the way that it covered, in whole metres.
Measure SlideLength(float covered);
/// With a plus sign, unless there is nothing.
std::string Gain(std::int64_t exp);

enum class Outcome { Win, Draw, Loss };
Outcome OutcomeOf(std::int64_t score, std::int64_t opponentScore);
std::string Verdict(Outcome outcome);

/// What a shared message can tell.
struct Story {
    std::string player;
    std::string track;
    std::int64_t score = 0;
    bool isMatch = false;
    std::string opponent;
    Outcome outcome = Outcome::Draw;
};

std::string GetSocialTwitterMSG(const Story& story);
// These two are for mail: after a match, and after any other session.
std::string GetSocialMMMSG(const Story& story);
std::string GetSocialRegularMSG(const Story& story);

} // namespace TQ_SnowboardGame::UI::ResultTexts
