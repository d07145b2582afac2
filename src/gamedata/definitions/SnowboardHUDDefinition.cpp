/*
 * Binds each left-hand offset to a text name through a member pointer; the name is separate text,
 * so renaming a member does not rename its field.
 */
#include "gamedata/definitions/SnowboardHUDDefinition.h"

namespace TQ_SnowboardGame {

void SnowboardHUDDefinition::Describe(TypeBuilder<SnowboardHUDDefinition>& type) {
    using Self = SnowboardHUDDefinition;
    type.Name("TQ_SnowboardGame.SnowboardHUDDefinition");
    type.Field("m_leftHand1136Offset", &Self::m_leftHand1136Offset);
    type.Field("m_leftHandiPadOffset", &Self::m_leftHandiPadOffset);
    type.Field("m_leftHandOtherOffset", &Self::m_leftHandOtherOffset);
}

} // namespace TQ_SnowboardGame
