#pragma once

#include "scoring/pickups/SnowboardPickup.h"

namespace TQ_SnowboardGame {

/// Worth bonus points in the ride in which it is caught. The score display pays them.
class SnowboardPickupSnowflake : public SnowboardPickup {
public:
    static void Describe(TypeBuilder<SnowboardPickupSnowflake>& type) {
        type.Name("TQ_SnowboardGame.SnowboardPickupSnowflake").Base<SnowboardPickup>();
    }

    static inline Event<> OnSnowflakePickedUp;

protected:
    void Reward(SnowboardPlayerState&) override { OnSnowflakePickedUp.Raise(); }
};

} // namespace TQ_SnowboardGame
