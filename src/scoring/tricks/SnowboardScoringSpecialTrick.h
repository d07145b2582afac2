#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "scoring/tricks/SnowboardScoringTrick.h"

namespace TQ_SnowboardGame {

/// What a trick must be like to earn a name of its own. A requirement that is left empty is always met.
struct SnowboardScoringSpecialTrick {
    enum class eDisplayProperty { none, showSpin };

    static constexpr int kMaxTimes = 4;

    /// How many times over the trick meets the requirements: 2 for a double, 0 when it does not.
    int IsActiveTimes(const SnowboardScoringTrick& trick) const;
    /// Whether it meets them with its turns divided by `times`.
    bool IsActive(const SnowboardScoringTrick& trick, int times) const;
    int Points() const;

    eSpecialTrick Type = eSpecialTrick::none;
    std::string_view Name; ///< a text key
    std::optional<int> FlipCount;
    std::optional<int> SideFlipCount;
    std::optional<int> Spin180Count;
    std::optional<int> MinSpin180Count;
    std::optional<bool> IsSwitched;
    std::optional<eJumpSide> Side;
    std::optional<eSpinDirection> SpinDirection;
    std::optional<eFlipDirection> FlipDirection;
    std::optional<bool> HasGrab;
    std::optional<eScoringTrickStartType> Start;
    std::vector<eGrabType> SpecificGrab; ///< the trick's last grab must be one of these
    eDisplayProperty DisplayProperty = eDisplayProperty::none;
};

/// A special trick found on a trick.
struct SnowboardScoringActiveSpecialTrick {
    eSpecialTrick Type = eSpecialTrick::none;
    int Count = 0; ///< 2 for a double
};

namespace SnowboardScoringSpecialTrickManager {

/// Throws for a value that names no trick.
const SnowboardScoringSpecialTrick& GetSpecialTrick(eSpecialTrick trickType);
/// In the order of eSpecialTrick.
std::vector<SnowboardScoringActiveSpecialTrick> GetActiveSpecialTricks(const SnowboardScoringTrick& trick);

} // namespace SnowboardScoringSpecialTrickManager

} // namespace TQ_SnowboardGame
