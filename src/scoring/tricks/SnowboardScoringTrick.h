#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Statics.h"
#include "gamedata/definitions/eSpecialTrick.h"
#include "riding/pawn/PawnEnums.h"
#include "scoring/tricks/SnowboardScoringGrab.h"
#include "scoring/tricks/SnowboardScoringGrind.h"

namespace TQ_SnowboardGame {

enum class eScoringTrickStartType { jump, halfpipe };
enum class eSpinDirection { clockwise, counterclockwise };
enum class eFlipDirection { forward, backward };

inline EnumNames DescribeEnum(eFlipDirection) {
    return NamesInOrder({"forward", "backward"});
}

/// One air or one slide, from its start until it is banked: what the rider did, what that is called and what it is
/// worth. Only the scorer changes it. A listener that wants to keep it takes `shared_from_this()`.
class SnowboardScoringTrick : public std::enable_shared_from_this<SnowboardScoringTrick> {
public:
    /// Seconds between the banking of a trick and its scoring, in which a bail still loses it.
    static constexpr float CONSUME_TIME = 0.1f;

    SnowboardScoringTrick(eScoringTrickStartType startType, bool isSwitched, eJumpSide jumpSide);

    /// One frame of motion. The turn is in radians about the rider's own axes: x flips, y spins, z flips sideways.
    void UpdateTrick(Vector3 angularDelta, Vector3 positionDelta, Vector3 pawnUp, float timeDelta, eJumpSide side);
    void StartGrab(SnowboardGrabTrick grabTrick, float penalty);
    void StopGrab() { m_isGrabHeld = false; }
    void StartGrind(SnowboardGrindTrick grindTrick, float penalty, float currentBalanceStat);
    void OnLostBalance();
    void SetCanConsume(bool canConsume);

    int MyUID() const { return m_myUID; }
    eScoringTrickStartType StartType() const { return m_startType; }
    bool IsSwitched() const { return m_isSwitched; }
    int SwitchSign() const { return m_isSwitched ? -1 : 1; }
    /// Follows the rider throughout the trick.
    eJumpSide JumpSide() const { return m_jumpSide; }
    /// Banked, and yet to be scored.
    bool CanConsume() const { return m_canConsume; }
    float CanConsumeTime() const { return m_canConsumeTime; }

    // The counts go by the furthest that the rider got, so turning back never lowers them.
    int HalfSpinCount() const;
    int FlipCount() const;
    int SideFlipCount() const;
    eSpinDirection SpinDirection() const;
    eFlipDirection FlipDirection() const;
    Vector3 UpAverage() const;
    /// Seconds; 0 for a slide.
    float GetAirTime() const { return IsGrinding() ? 0.0f : m_lifeTime; }

    const std::vector<SnowboardScoringGrab>& Grabs() const { return m_arGrabs; }
    bool HasGrab() const { return !m_arGrabs.empty(); }
    int GetGrabCount() const { return static_cast<int>(m_arGrabs.size()); }
    /// The last one started, even after its release.
    eGrabType CurrentGrabType() const { return HasGrab() ? m_arGrabs.back().Type : eGrabType::None; }
    /// The one being held.
    eGrabType CurrentGrab() const { return m_isGrabHeld ? CurrentGrabType() : eGrabType::None; }
    float GetLongestGrab() const;

    bool IsGrinding() const { return m_currentGrind.has_value(); }
    eGrindType CurrentGrind() const { return m_currentGrind ? m_currentGrind->Type : eGrindType::None; }
    /// Metres in a straight line from where the slide began.
    float GrindDistance() const { return IsGrinding() ? Length(m_velocitySum) : 0.0f; }
    bool CanTrickConsumedBeDisplayed() const { return !m_currentGrind || !m_currentGrind->IsLostBalance; }

    /// A trick earns points for the first special trick found on it, and no other.
    eSpecialTrick OnlySpecialTrick() const { return m_onlySpecialTrick; }
    /// A special trick with a minimum spin counts as new again whenever the spin grows.
    bool IsSpecialTrickPerformedTimes(eSpecialTrick type, int times) const;
    void SetSpecialTrickPerformed(eSpecialTrick type, int times);

    /// Worked out anew at each call, so it grows with the trick.
    std::int64_t GetPoints() const;
    std::int64_t GetGrabPoints() const;
    std::int64_t GetFlipPoints() const;
    std::int64_t GetSpinPoints() const;
    std::int64_t GetSpecialPoints() const;
    float GetSwitchMultiplier() const;
    static float GetSpecialTrickTimesMultiplicator(int times) { return static_cast<float>(times); }

    // In the current language; empty where the trick has no such part.
    std::string GetSpinName() const;
    std::string GetGrabName(bool hasSpin) const;
    std::string GetFlipName() const;
    std::string GetGrindName() const { return m_currentGrind ? m_currentGrind->GetName() : std::string(); }
    /// The praise that its points have earned.
    std::string GetPointsMessage() const;
    /// The word for a multiple, such as "Double ", with its space.
    static std::string GetCountToName(int count);

    float PointsMultiplier = 1.0f; ///< follows the combo until the trick is banked
    float DistancePenalty = 0.0f;  ///< the share lost for starting where recent tricks landed
    Vector3 LandPosition;

private:
    static inline int s_nextUID = 0;
    static inline const bool s_restoredOnReset = Statics::RestoreOnReset(s_nextUID);

    int m_myUID = s_nextUID++;
    eScoringTrickStartType m_startType;
    bool m_isSwitched;
    eJumpSide m_jumpSide;
    bool m_canConsume = false;
    float m_canConsumeTime = 0.0f;

    float m_lifeTime = 0.0f;
    int m_updateCount = 0;
    Vector3 m_pawnUpSum;
    Vector3 m_velocitySum;           ///< metres
    Vector3 m_angularVelocitySum;    ///< radians
    Vector3 m_maxAngularVelocitySum; ///< the largest size that each axis of the sum has had

    std::vector<SnowboardScoringGrab> m_arGrabs;
    bool m_isGrabHeld = false; ///< the last of them
    std::optional<SnowboardScoringGrind> m_currentGrind;

    eSpecialTrick m_onlySpecialTrick = eSpecialTrick::none;
    int m_specialTimes = 0;
    int m_specialHalfSpins = 0; ///< the count when it was recorded
};

} // namespace TQ_SnowboardGame
