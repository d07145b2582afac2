/*
 * Registers the component base under its reflection name, with no fields of its own.
 */
#include "riding/SnowboardPawnComponent.h"

namespace TQ_SnowboardGame {

void SnowboardPawnComponent::Describe(TypeBuilder<SnowboardPawnComponent>& type) {
    type.Name("TQ_SnowboardGame.SnowboardPawnComponent").Base<TQPawnComponent>();
}

} // namespace TQ_SnowboardGame
