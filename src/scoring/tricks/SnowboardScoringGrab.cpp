/*
 * Prices and names one grab of a trick. The caller passes the grab's place among the trick's
 * grabs, which picks a base and a rate per second from the scoring table. The seconds held and the
 * repeat penalty then settle the points.
 */
#include "scoring/tricks/SnowboardScoringGrab.h"

#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "scoring/tricks/ScoringTable.h"

namespace TQ_SnowboardGame {

namespace {

struct GrabRate {
    int base;
    float perSecond;
};

// Places count from 0, so the first grab gets GrabPoints1. The fifth and later ones share the last
// rate.
GrabRate RateOf(int grabIndex) {
    const SnowboardScoringDefinition& table = ScoringTable();
    switch (grabIndex) {
    case 0: return {table.GrabPoints1, table.GrabPointsPerSecond1};
    case 1: return {table.GrabPoints2, table.GrabPointsPerSecond2};
    case 2: return {table.GrabPoints3, table.GrabPointsPerSecond3};
    case 3: return {table.GrabPoints4, table.GrabPointsPerSecond4};
    default: return {table.GrabPointsMore, table.GrabPointsPerSecondMore};
    }
}

} // namespace

// With a base of 100, 50 a second, 1.5 seconds held and a Penalty of 0.25, full is 100 + 75 = 175;
// 131.25 remains and the cast drops the fraction, giving 131.
std::int64_t SnowboardScoringGrab::GetPoints(int grabIndex) const {
    const GrabRate rate = RateOf(grabIndex);
    const int full = rate.base + RoundToInt(TimeSum * rate.perSecond);
    return static_cast<std::int64_t>((1.0f - Penalty) * static_cast<float>(full));
}

std::string SnowboardScoringGrab::GetName() const {
    switch (Type) {
    case eGrabType::None: return {};
    case eGrabType::NoseGrab: return Localization::Text("tricks_grab_nosegrab");
    case eGrabType::Melon: return Localization::Text("tricks_grab_melon");
    case eGrabType::Mute: return Localization::Text("tricks_grab_mutegrab");
    case eGrabType::Seatbelt: return Localization::Text("tricks_grab_seatbelt");
    case eGrabType::Method: return Localization::Text("tricks_grab_method");
    case eGrabType::Stalefish: return Localization::Text("tricks_grab_stalefish");
    case eGrabType::Roastbeef: return Localization::Text("tricks_grab_roastbeef");
    case eGrabType::Crail: return Localization::Text("tricks_grab_crail");
    case eGrabType::Tail: return Localization::Text("tricks_grab_tailgrab");
    case eGrabType::Indy: return Localization::Text("tricks_grab_indy");
    }
    // Reached only by a value outside the listed types; None has already returned without a
    // warning.
    Log::Warning("INVALID GRAB TYPE!{}", EnumToString(Type));
    return {};
}

} // namespace TQ_SnowboardGame
