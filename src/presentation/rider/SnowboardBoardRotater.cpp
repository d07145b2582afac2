/*
 * Spins a node in place about the up axis at a steady rate, whatever the frame rate.
 */
#include "presentation/rider/SnowboardBoardRotater.h"

namespace TQ_SnowboardGame {

void SnowboardBoardRotater::Describe(TypeBuilder<SnowboardBoardRotater>& type) {
    type.Name("TQ_SnowboardGame.SnowboardBoardRotater").Base<Component>();
    type.Field("rotationNode", &SnowboardBoardRotater::rotationNode);
    type.Field("rotationsPerMinute", &SnowboardBoardRotater::rotationsPerMinute);
}

void SnowboardBoardRotater::Tick() {
    if (!rotationNode)
        return;
    // 10 rotations a minute are 60 degrees a second, so a 0.02 s frame turns the node by 1.2
    // degrees.
    const float degreesPerSecond = rotationsPerMinute * 360.0f / 60.0f;
    Transform& node = rotationNode->GetTransform();
    node.RotateAround(node.Position(), kUp, degreesPerSecond * Time::Delta());
}

} // namespace TQ_SnowboardGame
