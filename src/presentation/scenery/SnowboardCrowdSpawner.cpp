/*
 * Deactivates its own object, and with it the children, unless animated props are set above High.
 */
#include "presentation/scenery/SnowboardCrowdSpawner.h"

#include "framework/quality/TQQualitySettings.h"

namespace TQ_SnowboardGame {

void SnowboardCrowdSpawner::Describe(TypeBuilder<SnowboardCrowdSpawner>& type) {
    type.Name("TQ_SnowboardGame.SnowboardCrowdSpawner").Base<Component>();
}

void SnowboardCrowdSpawner::OnBegin() {
    // Decided once, at the start; raising the quality later does not bring the crowd back.
    if (TQQualitySettings::animatedPropQuality <= eQualityLevel::High)
        GetObject().SetActive(false);
}

} // namespace TQ_SnowboardGame
