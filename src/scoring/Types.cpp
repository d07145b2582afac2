/*
 * Hands the module's concrete classes to the engine's type registry in one call: game modes,
 * session and HUD parts, pickups and goals. The goals' own Describe methods supply the names and
 * fields under which they are known. The template needs complete types, which is why each class's
 * header is included here.
 */
#include "scoring/Types.h"

#include "scoring/goals/CareerAchievements.h"
#include "scoring/goals/RideAchievements.h"
#include "scoring/goals/ScoreObjectives.h"
#include "scoring/goals/SnowboardAchievementController.h"
#include "scoring/goals/SnowboardAchievementParTime.h"
#include "scoring/goals/SnowboardAchievementUnlockProgress.h"
#include "scoring/goals/SnowboardAchievementZemik.h"
#include "scoring/goals/TrickObjectives.h"
#include "scoring/interface/RiderHUD.h"
#include "scoring/pickups/SnowboardPickupLetter.h"
#include "scoring/pickups/SnowboardPickupSnowflake.h"
#include "scoring/pickups/SnowboardPickupSpawner.h"
#include "scoring/pickups/SnowflakeRandomGenerator.h"
#include "scoring/session/GameModes.h"
#include "scoring/session/SnowboardAIController.h"
#include "scoring/session/SnowboardFinishTrigger.h"
#include "scoring/session/SnowboardPlayerState.h"
#include "scoring/tricks/SnowboardScoringComponent.h"

// A new scoring class has to be added to one of these lists and its header included above. The
// order and grouping are for the reader.
void RegisterScoringTypes() {
    using namespace TQ_SnowboardGame;

    RegisterTypes<SnowboardGame, SnowboardFreestyleGame, SnowboardHalfpipeGame, SnowboardBigAirGame,
                  SnowboardQuickPlayGame>();
    RegisterTypes<SnowboardScoringComponent, SnowboardPlayerState, SnowboardAIController, SnowboardFinishTrigger,
                  RiderHUD>();
    RegisterTypes<SnowboardPickupLetter, SnowboardPickupSnowflake, SnowboardPickupSpawner, SnowflakeRandomGenerator>();
    // Shared bases such as TrackObjective aren't listed; the goals name them through Base<> in
    // Describe.
    RegisterTypes<SnowboardAchievementTrick, SnowboardAchievementGrab, SnowboardAchievementMinimumScore,
                  SnowboardAchievementTrickPoints, SnowboardAchievementParTime, SnowboardAchievementZemik>();
    // CareerAchievement and RideAchievement are abstract, so only the classes derived from them
    // stand here, next to the controller that queues their popups.
    RegisterTypes<SnowboardAchievementCareerTotal, SnowboardAchievementCompletionProgress,
                  SnowboardAchievementTrackObjectives, SnowboardAchievementUnlockProgress, SnowboardAchievementFlip,
                  SnowboardAchievementSlide, SnowboardAchievementController>();
}
