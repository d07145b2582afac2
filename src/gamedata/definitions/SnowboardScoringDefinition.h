#pragma once

#include "engine/core/Reflection.h"
#include "gamedata/definitions/eSpecialTrick.h"

namespace TQ_SnowboardGame {

/// Every number that turns a trick into points.
struct SnowboardScoringDefinition {
    static void Describe(TypeBuilder<SnowboardScoringDefinition>& type);

    /// Warns and gives 0 for a value that names no trick.
    int GetSpecialTrickPoints(eSpecialTrick trick) const;

    // By the place of the grab within its trick.
    int GrabPoints1 = 90;
    float GrabPointsPerSecond1 = 120.0f;
    int GrabPoints2 = 180;
    float GrabPointsPerSecond2 = 200.0f;
    int GrabPoints3 = 200;
    float GrabPointsPerSecond3 = 200.0f;
    int GrabPoints4 = 300;
    float GrabPointsPerSecond4 = 300.0f;
    int GrabPointsMore = 500;
    float GrabPointsPerSecondMore = 500.0f;

    // By half spins. Beyond five: the base, plus the extra for each further one.
    int SpinPoints1 = 30;
    int SpinPoints2 = 90;
    int SpinPoints3 = 180;
    int SpinPoints4 = 360;
    int SpinPoints5 = 720;
    int SpinPointsMoreBase = 720;
    int SpinPointsMoreExtra = 360;

    // By flips, likewise beyond three.
    int FlipPoints1 = 180;
    int FlipPoints2 = 540;
    int FlipPoints3 = 1620;
    int FlipPointsMoreBase = 1620;
    int FlipPointsMoreExtra = 1080;

    // A slide changes its rate at the omega distance.
    int SlidePoints = 250;
    float SlidePointsPerMeter = 400.0f;
    float SlidePointsOmegaMeters = 2.0f;
    float SlidePointsPerMeterAfterOmegaMeters = 400.0f;
    float SlidePointsMultiplierAtZeroBalance = 1.0f;
    float SlidePointsMultiplierAtOneHundredBalance = 3.0f;

    // For the first four snowflakes of a run.
    int Snowflake1 = 5000;
    int Snowflake2 = 10000;
    int Snowflake3 = 20000;
    int Snowflake4 = 40000;

    int SpecialTrickPointsCrippler = 400;
    int SpecialTrickPointsWildCat = 200;
    int SpecialTrickPointsTamedog = 200;
    int SpecialTrickPointsMcTwist = 400;
    int SpecialTrickPointsHaakonFlip = 500;
    int SpecialTrickPointsLandoRoll = 400;
    int SpecialTrickPointsMistyFlip = 400;
    int SpecialTrickPointsChicane = 200;
    int SpecialTrickPointsRodeoFlip = 400;
    int SpecialTrickPointsNinetyRoll = 250;
    int SpecialTrickPointsChuckyFlip = 400;
    int SpecialTrickPointsRipFlip = 250;
    int SpecialTrickPointsSatoFlip = 400;
    int SpecialTrickPointsCorkscrew = 600;

    // The points at which the combo reaches levels 2 to 5.
    int ComboMultiplier1 = 500;
    int ComboMultiplier2 = 1500;
    int ComboMultiplier3 = 2500;
    int ComboMultiplier4 = 5000;

    // A trick loses points when it starts within this many metres of where recent ones landed.
    int TrickDistancePenaltyLookbackCount = 30;
    float TrickDistancePenaltyRadius = 5.0f;
    float HalfpipeTrickDistancePenaltyRadius = 5.0f;
    std::vector<float> TrickDistancePenaltyRatios; ///< by the number of such landings; the last serves for any more

    int MinTrickPointsForMessageCombo = 5000;
    int MinTrickPointsForMessageAwesome = 10000;
    int MinTrickPointsForMessageSick = 25000;
    int MinTrickPointsForMessageMonsterCombo = 50000;
};

} // namespace TQ_SnowboardGame
