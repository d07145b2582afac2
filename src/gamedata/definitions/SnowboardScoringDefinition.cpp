/*
 * Publishes the scoring numbers under text names and picks the points for a special trick.
 * Describe binds the members by pointer, while GetSpecialTrickPoints reads whatever they hold at
 * the time of the call, so a default from the header counts only until its field is given another
 * value. Nothing here adds up a score or keeps a running state.
 */
#include "gamedata/definitions/SnowboardScoringDefinition.h"

#include "engine/core/Log.h"

namespace TQ_SnowboardGame {

void SnowboardScoringDefinition::Describe(TypeBuilder<SnowboardScoringDefinition>& type) {
    using Self = SnowboardScoringDefinition;
    type.Name("TQ_SnowboardGame.SnowboardScoringDefinition");
    // Flat points and a rate per second go in pairs. The first four grabs of a trick have a pair
    // each, and the "More" pair serves the later ones.
    type.Field("GrabPoints1", &Self::GrabPoints1);
    type.Field("GrabPointsPerSecond1", &Self::GrabPointsPerSecond1);
    type.Field("GrabPoints2", &Self::GrabPoints2);
    type.Field("GrabPointsPerSecond2", &Self::GrabPointsPerSecond2);
    type.Field("GrabPoints3", &Self::GrabPoints3);
    type.Field("GrabPointsPerSecond3", &Self::GrabPointsPerSecond3);
    type.Field("GrabPoints4", &Self::GrabPoints4);
    type.Field("GrabPointsPerSecond4", &Self::GrabPointsPerSecond4);
    type.Field("GrabPointsMore", &Self::GrabPointsMore);
    type.Field("GrabPointsPerSecondMore", &Self::GrabPointsPerSecondMore);
    type.Field("SpinPoints1", &Self::SpinPoints1);
    type.Field("SpinPoints2", &Self::SpinPoints2);
    type.Field("SpinPoints3", &Self::SpinPoints3);
    type.Field("SpinPoints4", &Self::SpinPoints4);
    type.Field("SpinPoints5", &Self::SpinPoints5);
    // On the defaults, seven half spins are two beyond five and come to 720 + 2 * 360 = 1440.
    type.Field("SpinPointsMoreBase", &Self::SpinPointsMoreBase);
    type.Field("SpinPointsMoreExtra", &Self::SpinPointsMoreExtra);
    type.Field("FlipPoints1", &Self::FlipPoints1);
    type.Field("FlipPoints2", &Self::FlipPoints2);
    type.Field("FlipPoints3", &Self::FlipPoints3);
    // On the defaults, five flips are two beyond three and come to 1620 + 2 * 1080 = 3780.
    type.Field("FlipPointsMoreBase", &Self::FlipPointsMoreBase);
    type.Field("FlipPointsMoreExtra", &Self::FlipPointsMoreExtra);
    type.Field("SlidePoints", &Self::SlidePoints);
    // The rates before and after the omega distance are both 400 by default, so the change at 2
    // metres has an effect only once they are set apart.
    type.Field("SlidePointsPerMeter", &Self::SlidePointsPerMeter);
    type.Field("SlidePointsOmegaMeters", &Self::SlidePointsOmegaMeters);
    type.Field("SlidePointsPerMeterAfterOmegaMeters", &Self::SlidePointsPerMeterAfterOmegaMeters);
    type.Field("SlidePointsMultiplierAtZeroBalance", &Self::SlidePointsMultiplierAtZeroBalance);
    type.Field("SlidePointsMultiplierAtOneHundredBalance", &Self::SlidePointsMultiplierAtOneHundredBalance);
    // Each default is twice the one before, but the four are separate fields: raising the first
    // does not move the others.
    type.Field("Snowflake1", &Self::Snowflake1);
    type.Field("Snowflake2", &Self::Snowflake2);
    type.Field("Snowflake3", &Self::Snowflake3);
    type.Field("Snowflake4", &Self::Snowflake4);
    // Each special trick has a field of its own, read by one case of GetSpecialTrickPoints. A new
    // trick needs an enum value, its name in DescribeEnum, a field, a line here and a case there.
    type.Field("SpecialTrickPointsCrippler", &Self::SpecialTrickPointsCrippler);
    type.Field("SpecialTrickPointsWildCat", &Self::SpecialTrickPointsWildCat);
    type.Field("SpecialTrickPointsTamedog", &Self::SpecialTrickPointsTamedog);
    type.Field("SpecialTrickPointsMcTwist", &Self::SpecialTrickPointsMcTwist);
    type.Field("SpecialTrickPointsHaakonFlip", &Self::SpecialTrickPointsHaakonFlip);
    type.Field("SpecialTrickPointsLandoRoll", &Self::SpecialTrickPointsLandoRoll);
    type.Field("SpecialTrickPointsMistyFlip", &Self::SpecialTrickPointsMistyFlip);
    type.Field("SpecialTrickPointsChicane", &Self::SpecialTrickPointsChicane);
    type.Field("SpecialTrickPointsRodeoFlip", &Self::SpecialTrickPointsRodeoFlip);
    type.Field("SpecialTrickPointsNinetyRoll", &Self::SpecialTrickPointsNinetyRoll);
    type.Field("SpecialTrickPointsChuckyFlip", &Self::SpecialTrickPointsChuckyFlip);
    type.Field("SpecialTrickPointsRipFlip", &Self::SpecialTrickPointsRipFlip);
    type.Field("SpecialTrickPointsSatoFlip", &Self::SpecialTrickPointsSatoFlip);
    type.Field("SpecialTrickPointsCorkscrew", &Self::SpecialTrickPointsCorkscrew);
    // These are thresholds in points, not factors. The number in the name is one behind the level:
    // ComboMultiplier1, 500 by default, is where level 2 begins.
    type.Field("ComboMultiplier1", &Self::ComboMultiplier1);
    type.Field("ComboMultiplier2", &Self::ComboMultiplier2);
    type.Field("ComboMultiplier3", &Self::ComboMultiplier3);
    type.Field("ComboMultiplier4", &Self::ComboMultiplier4);
    type.Field("TrickDistancePenaltyLookbackCount", &Self::TrickDistancePenaltyLookbackCount);
    // The halfpipe has a radius of its own. Both are 5 metres by default, so changing one alone
    // makes the halfpipe differ from the rest.
    type.Field("TrickDistancePenaltyRadius", &Self::TrickDistancePenaltyRadius);
    type.Field("HalfpipeTrickDistancePenaltyRadius", &Self::HalfpipeTrickDistancePenaltyRadius);
    // The only field here without a default value. The list is empty until it is filled, and an
    // empty list has no last ratio to serve for higher counts.
    type.Field("TrickDistancePenaltyRatios", &Self::TrickDistancePenaltyRatios);
    // The four message thresholds rise in this order by default. A value of 30000 passes the first
    // three, up to 25000, and falls short of the 50000 for the last.
    type.Field("MinTrickPointsForMessageCombo", &Self::MinTrickPointsForMessageCombo);
    type.Field("MinTrickPointsForMessageAwesome", &Self::MinTrickPointsForMessageAwesome);
    type.Field("MinTrickPointsForMessageSick", &Self::MinTrickPointsForMessageSick);
    type.Field("MinTrickPointsForMessageMonsterCombo", &Self::MinTrickPointsForMessageMonsterCombo);
}

// Reads the member afresh on each call, so a changed field takes effect at once.
int SnowboardScoringDefinition::GetSpecialTrickPoints(eSpecialTrick trick) const {
    switch (trick) {
    case eSpecialTrick::crippler: return SpecialTrickPointsCrippler;
    case eSpecialTrick::wild_cat: return SpecialTrickPointsWildCat;
    case eSpecialTrick::tamedog: return SpecialTrickPointsTamedog;
    case eSpecialTrick::mctwist: return SpecialTrickPointsMcTwist;
    case eSpecialTrick::haakon_flip: return SpecialTrickPointsHaakonFlip;
    case eSpecialTrick::lando_roll: return SpecialTrickPointsLandoRoll;
    case eSpecialTrick::misty_flip: return SpecialTrickPointsMistyFlip;
    case eSpecialTrick::chicane: return SpecialTrickPointsChicane;
    case eSpecialTrick::rodeo_flip: return SpecialTrickPointsRodeoFlip;
    case eSpecialTrick::ninety_roll: return SpecialTrickPointsNinetyRoll;
    case eSpecialTrick::chucky_flip: return SpecialTrickPointsChuckyFlip;
    case eSpecialTrick::rip_flip: return SpecialTrickPointsRipFlip;
    case eSpecialTrick::sato_flip: return SpecialTrickPointsSatoFlip;
    case eSpecialTrick::corkscrew: return SpecialTrickPointsCorkscrew;
    // Catches none and qty as well as values outside the enum. It also catches a trick that was
    // added to the enum without a case, which then scores 0 and leaves a warning in the log.
    default: Log::Warning("Invalid special trick type!{}", EnumToString(trick)); return 0;
    }
}

} // namespace TQ_SnowboardGame
