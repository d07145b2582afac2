#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace TQ_SnowboardGame {

/// All that the pawn asks of presentation. A component on the pawn's object, or under it, implements this; a pawn
/// without one rides unseen.
class RiderAppearance {
public:
    /// Dresses the rider and the board, and sets the feet on it.
    virtual void Dress(const std::string& characterID, int outfitIndex, const std::string& boardID) = 0;
    /// The centre of the dressed rider's bounds, in the world.
    virtual std::optional<Vector3> MeshCenter() const = 0;

protected:
    ~RiderAppearance() = default;
};

} // namespace TQ_SnowboardGame
