/*
 * Prices and names a slide from its length, the rider's balance stat, the repeat penalty and
 * whether balance was lost.
 */
#include "scoring/tricks/SnowboardScoringGrind.h"

#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "scoring/tricks/ScoringTable.h"

namespace TQ_SnowboardGame {

// With SlidePoints at 100, 10 a metre for the first 20 metres and 2 a metre beyond, 30 metres give
// 100 + 200 + 20 = 320. A Penalty of 0.25 leaves 240, and a lost balance 120, if the stat's
// multiplier is 1.
std::int64_t SnowboardScoringGrind::GetPoints(float distance) const {
    const SnowboardScoringDefinition& table = ScoringTable();
    const float beforeOmega = std::min(distance, table.SlidePointsOmegaMeters);
    const float raw = static_cast<float>(table.SlidePoints) + table.SlidePointsPerMeter * beforeOmega +
                      table.SlidePointsPerMeterAfterOmegaMeters * (distance - beforeOmega);
    const float points = BalanceStatMultiplier() * ((1.0f - Penalty) * raw);
    return static_cast<std::int64_t>(IsLostBalance ? points * 0.5f : points);
}

// Blends between the table's two factors by the stat stored when the slide began, so a later
// change to the rider's stat does not reach this slide.
float SnowboardScoringGrind::BalanceStatMultiplier() const {
    const SnowboardScoringDefinition& table = ScoringTable();
    return Lerp(table.SlidePointsMultiplierAtZeroBalance, table.SlidePointsMultiplierAtOneHundredBalance, BalanceStat);
}

std::string SnowboardScoringGrind::GetName() const {
    switch (Type) {
    case eGrindType::None: return {};
    case eGrindType::NoseSlide: return Localization::Text("tricks_slide_noseslide");
    case eGrindType::BoardSlide: return Localization::Text("tricks_slide_boardslide");
    case eGrindType::LipSlide: return Localization::Text("tricks_slide_lipslide");
    case eGrindType::TailSlide: return Localization::Text("tricks_slide_tailslide");
    case eGrindType::FiftyFifty: return Localization::Text("tricks_slide_5050");
    }
    Log::Warning("INVALID TRICK TYPE{}", EnumToString(Type));
    return {};
}

} // namespace TQ_SnowboardGame
