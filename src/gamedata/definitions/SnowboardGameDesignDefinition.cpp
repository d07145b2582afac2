/*
 * Registers the record's type name and its two fields with the reflection builder, each field
 * under its member's own name.
 */
#include "gamedata/definitions/SnowboardGameDesignDefinition.h"

namespace TQ_SnowboardGame {

void SnowboardGameDesignDefinition::Describe(TypeBuilder<SnowboardGameDesignDefinition>& type) {
    using Self = SnowboardGameDesignDefinition;
    type.Name("TQ_SnowboardGame.SnowboardGameDesignDefinition");
    type.Field("QuickplayObjectivesCount", &Self::QuickplayObjectivesCount);
    type.Field("QP_REGIONS_FULL", &Self::QP_REGIONS_FULL);
}

} // namespace TQ_SnowboardGame
