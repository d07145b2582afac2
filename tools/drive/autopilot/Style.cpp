#include "drive/autopilot/Style.h"

#include <stdexcept>

#include "engine/core/Text.h"

using TQ_SnowboardGame::eGrindType;

namespace {

const std::vector<std::string> kAllRound = {
    "360+grab", "backflip", "grab", "-720+grab", "frontflip+grab", "-360", "backflip+backflip+grab", "grab"};

const std::map<std::string, eGrindType> kSlides = {
    {"50-50", eGrindType::FiftyFifty},      {"noseslide", eGrindType::NoseSlide}, {"tailslide", eGrindType::TailSlide},
    {"boardslide", eGrindType::BoardSlide}, {"lipslide", eGrindType::LipSlide},
};

constexpr float kSecondsToLand = 0.4f;
constexpr float kSecondsForAFlip = 0.95f;
constexpr float kSecondsForAGrab = 0.5f;
constexpr float kSpinRate = 430.0f; ///< degrees a second

Style::Trick ParseTrick(const std::string& word) {
    Style::Trick trick;
    for (const auto& part : Split(word, '+')) {
        if (part == "grab")
            ++trick.grabs;
        else if (part == "frontflip")
            ++trick.flips;
        else if (part == "backflip")
            --trick.flips;
        else if (const std::optional<int> degrees = ParseInt(part))
            trick.spin = *degrees;
        else
            throw std::runtime_error(fmt::format("the autopilot cannot do \"{}\"", part));
    }
    return trick;
}

} // namespace

float Style::Trick::AirNeeded(float spinMultiplier) const {
    const float turning =
        static_cast<float>(std::abs(flips)) * kSecondsForAFlip + static_cast<float>(std::abs(spin)) / kSpinRate;
    return kSecondsToLand + std::max(turning / spinMultiplier, static_cast<float>(grabs) * kSecondsForAGrab);
}

Style Style::Parse(const std::vector<std::string>& words) {
    Style style;
    for (const std::string& word : words.empty() ? kAllRound : words) {
        if (word == "tuck")
            style.tucks = true;
        else if (word == "letters")
            style.huntsLetters = true;
        else if (const auto slide = kSlides.find(word); slide != kSlides.end())
            style.slides.push_back(slide->second);
        else
            style.tricks.push_back(ParseTrick(word));
    }
    if (style.slides.empty())
        style.slides.push_back(eGrindType::FiftyFifty);
    return style;
}
