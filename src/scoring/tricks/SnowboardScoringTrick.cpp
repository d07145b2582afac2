/*
 * Records one trick while it is open and prices it on demand. UpdateTrick adds up each frame's
 * turning, movement and time, while the start methods add grabs or the slide. Turn counts,
 * directions and points are then derived from those sums at each call, so they can change until
 * the updates stop. A trick with a slide is paid for the slide alone; otherwise grabs, flips,
 * spins and one special trick are added together.
 */
#include "scoring/tricks/SnowboardScoringTrick.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "gamedata/SnowboardConst.h"
#include "scoring/tricks/ScoringTable.h"
#include "scoring/tricks/SnowboardScoringSpecialTrick.h"

namespace TQ_SnowboardGame {

namespace {

constexpr float kSwitchBonus = 1.15f;

/// The listed points for the first few of something; beyond them a base, and so much for each further one.
std::int64_t TieredPoints(int count, std::initializer_list<int> tiers, int moreBase, int moreExtra) {
    const int listed = static_cast<int>(tiers.size());
    if (count <= 0)
        return 0;
    return count <= listed ? std::data(tiers)[count - 1] : moreBase + std::int64_t{moreExtra} * (count - listed);
}

} // namespace

SnowboardScoringTrick::SnowboardScoringTrick(eScoringTrickStartType startType, bool isSwitched, eJumpSide jumpSide)
    : m_startType(startType), m_isSwitched(isSwitched), m_jumpSide(jumpSide) {}

void SnowboardScoringTrick::UpdateTrick(Vector3 angularDelta, Vector3 positionDelta, Vector3 pawnUp, float timeDelta,
                                        eJumpSide side) {
    ++m_updateCount;
    m_pawnUpSum += pawnUp;
    m_lifeTime += timeDelta;
    // The signed sum gives the direction and its largest size so far, axis by axis, gives the
    // count. A rider who spins a full turn and then half a turn back keeps 2 half spins.
    m_angularVelocitySum += angularDelta;
    m_maxAngularVelocitySum = glm::max(m_maxAngularVelocitySum, glm::abs(m_angularVelocitySum));
    m_velocitySum += positionDelta;
    // Only the newest grab gains time, and m_isGrabHeld must not be set while the list is empty,
    // since back() needs an element.
    if (m_isGrabHeld)
        m_arGrabs.back().TimeSum += timeDelta;
    m_jumpSide = side;
}

// If a grab is still held, the error is only logged: the new one is added regardless and takes
// over the counting of time.
void SnowboardScoringTrick::StartGrab(SnowboardGrabTrick grabTrick, float penalty) {
    if (m_isGrabHeld)
        Log::Error("Current grab is not null!");
    m_arGrabs.push_back({.Type = grabTrick.Type(), .Penalty = penalty, .TimeStart = Time::Now()});
    m_isGrabHeld = true;
}

// Both checks only log. A slide already there is replaced, and earlier grabs stay in the list
// although GetPoints passes over them once there is a slide.
void SnowboardScoringTrick::StartGrind(SnowboardGrindTrick grindTrick, float penalty, float currentBalanceStat) {
    if (m_currentGrind)
        Log::Error("Current grind is not null!");
    else if (HasGrab())
        Log::Info("You're griding but there are grabs!");
    m_currentGrind = {.Type = grindTrick.GrindType(), .Penalty = penalty, .BalanceStat = currentBalanceStat};
}

void SnowboardScoringTrick::OnLostBalance() {
    if (m_currentGrind)
        m_currentGrind->IsLostBalance = true;
}

// Each call with true restarts the wait from now; a call with false leaves the old time in place.
void SnowboardScoringTrick::SetCanConsume(bool canConsume) {
    m_canConsume = canConsume;
    if (canConsume)
        m_canConsumeTime = Time::Now();
}

// The sums are in radians, and rounding forgives an incomplete turn: 500 degrees is 2.78 half
// turns and counts as 3.
int SnowboardScoringTrick::HalfSpinCount() const {
    return RoundToInt(m_maxAngularVelocitySum.y / kPi);
}

// Full turns, rounded: 200 degrees already counts as a flip, 170 does not.
int SnowboardScoringTrick::FlipCount() const {
    return RoundToInt(m_maxAngularVelocitySum.x / (2.0f * kPi));
}

int SnowboardScoringTrick::SideFlipCount() const {
    return RoundToInt(m_maxAngularVelocitySum.z / (2.0f * kPi));
}

eSpinDirection SnowboardScoringTrick::SpinDirection() const {
    return m_angularVelocitySum.y < 0.0f ? eSpinDirection::counterclockwise : eSpinDirection::clockwise;
}

// A negative sum about x means the nose went up, which is a backward flip, but riding switched
// reverses the reading. Without any turn the result is still a direction, so it means something
// only beside a flip count.
eFlipDirection SnowboardScoringTrick::FlipDirection() const {
    const bool noseWentUp = m_angularVelocitySum.x < 0.0f;
    return noseWentUp != m_isSwitched ? eFlipDirection::backward : eFlipDirection::forward;
}

Vector3 SnowboardScoringTrick::UpAverage() const {
    return m_updateCount > 0 ? m_pawnUpSum / static_cast<float>(m_updateCount) : kUp;
}

// The check comes first because std::ranges::max needs at least one element.
float SnowboardScoringTrick::GetLongestGrab() const {
    return HasGrab() ? std::ranges::max(m_arGrabs, {}, &SnowboardScoringGrab::TimeSum).TimeSum : 0.0f;
}

// For a special trick with a minimum spin, done means done at the present number of half spins,
// whatever times is. Recorded at 3, it counts as not yet performed once the spin reaches 4. The
// others compare the recorded multiple.
bool SnowboardScoringTrick::IsSpecialTrickPerformedTimes(eSpecialTrick type, int times) const {
    if (type != m_onlySpecialTrick)
        return false;
    const bool growsWithSpin = SnowboardScoringSpecialTrickManager::GetSpecialTrick(type).MinSpin180Count.has_value();
    return growsWithSpin ? m_specialHalfSpins == HalfSpinCount() : m_specialTimes >= times;
}

// The first type recorded holds for the rest of the trick; other types are ignored, while the same
// type may update its multiple and spin.
void SnowboardScoringTrick::SetSpecialTrickPerformed(eSpecialTrick type, int times) {
    if (m_onlySpecialTrick != eSpecialTrick::none && m_onlySpecialTrick != type)
        return;
    m_onlySpecialTrick = type;
    m_specialTimes = times;
    m_specialHalfSpins = HalfSpinCount();
}

// A base of 1000, ridden switched, with a PointsMultiplier of 2 and a DistancePenalty of 0.5,
// comes to about 1150 before the global multiplier. The cap comes last, so no factor can lift a
// trick above it.
std::int64_t SnowboardScoringTrick::GetPoints() const {
    const std::int64_t base = m_currentGrind ? m_currentGrind->GetPoints(GrindDistance())
                                             : GetGrabPoints() + GetFlipPoints() + GetSpinPoints() + GetSpecialPoints();
    const float points = static_cast<float>(base) * GetSwitchMultiplier() * PointsMultiplier *
                         (1.0f - DistancePenalty) * SnowboardConst::GlobalScoreMultiplier;
    return std::min(static_cast<std::int64_t>(points), SnowboardConst::MAX_TRICK_POINTS);
}

std::int64_t SnowboardScoringTrick::GetGrabPoints() const {
    std::int64_t points = 0;
    for (int index = 0; index < GetGrabCount(); ++index)
        points += m_arGrabs[index].GetPoints(index);
    return points;
}

std::int64_t SnowboardScoringTrick::GetFlipPoints() const {
    const SnowboardScoringDefinition& table = ScoringTable();
    return TieredPoints(FlipCount(), {table.FlipPoints1, table.FlipPoints2, table.FlipPoints3},
                        table.FlipPointsMoreBase, table.FlipPointsMoreExtra);
}

std::int64_t SnowboardScoringTrick::GetSpinPoints() const {
    const SnowboardScoringDefinition& table = ScoringTable();
    return TieredPoints(HalfSpinCount(),
                        {table.SpinPoints1, table.SpinPoints2, table.SpinPoints3, table.SpinPoints4, table.SpinPoints5},
                        table.SpinPointsMoreBase, table.SpinPointsMoreExtra);
}

std::int64_t SnowboardScoringTrick::GetSpecialPoints() const {
    if (m_onlySpecialTrick == eSpecialTrick::none)
        return 0;
    const auto points = static_cast<float>(ScoringTable().GetSpecialTrickPoints(m_onlySpecialTrick));
    return static_cast<std::int64_t>(GetSpecialTrickTimesMultiplicator(m_specialTimes) * points);
}

float SnowboardScoringTrick::GetSwitchMultiplier() const {
    return m_isSwitched ? kSwitchBonus : 1.0f;
}

} // namespace TQ_SnowboardGame
