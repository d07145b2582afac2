#pragma once

#include "framework/session/TQFrameworkBehaviour.h"
#include "gamedata/Namespace.h"

namespace TQ_SnowboardGame {

/// Puts a letter where it stands, unless a match is being played.
class SnowboardPickupSpawner : public TQFrameworkBehaviour {
public:
    enum class eSnowboardPickupType { None, Z, E, M, I, K };

    static void Describe(TypeBuilder<SnowboardPickupSpawner>& type);

    void OnBegin() override;
    void SpawnPickup() const;

    eSnowboardPickupType PickupType = eSnowboardPickupType::None;
};

inline EnumNames DescribeEnum(SnowboardPickupSpawner::eSnowboardPickupType) {
    return NamesInOrder({"None", "Z", "E", "M", "I", "K"});
}

} // namespace TQ_SnowboardGame
