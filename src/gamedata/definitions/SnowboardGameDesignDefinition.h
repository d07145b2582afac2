/*
 * Holds the quick-play settings: the number of objectives an event asks for and the regions it
 * visits, in travel order.
 */
#pragma once

#include "gamedata/definitions/SnowboardLevelDefinition.h"

namespace TQ_SnowboardGame {

class SnowboardGameDesignDefinition : public SnowboardDefinition {
public:
    using eLevelRegion = SnowboardLevelDefinition::eLevelRegion;

    static void Describe(TypeBuilder<SnowboardGameDesignDefinition>& type);

    // Returns a copy, so changing the result leaves the stored order as it was.
    std::vector<eLevelRegion> GetAvailableRegions() const { return QP_REGIONS_FULL; }

    // An upper limit: the draw stops short of it when the objective types run out.
    int QuickplayObjectivesCount = 3;
    /// In the order that quick play travels through them.
    std::vector<eLevelRegion> QP_REGIONS_FULL = {eLevelRegion::canada, eLevelRegion::japan, eLevelRegion::switzerland,
                                                 eLevelRegion::doublediamond};
};

} // namespace TQ_SnowboardGame
