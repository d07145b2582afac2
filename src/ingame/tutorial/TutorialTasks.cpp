/*
 * Judges the seven tasks from what the rider does. A factory turns a state into a task object, and
 * the controller then feeds it events and a RiderStatus, and reads IsPassed and Progress. The
 * jump, grab and special trick tasks keep what a bail can still undo apart from what already
 * counts. Times come from the status and not from a clock of their own.
 */
#include "ingame/tutorial/TutorialTasks.h"

#include <optional>
#include <utility>

#include "scoring/tricks/SnowboardScoringTrick.h"

namespace TQ_SnowboardGame::UI {

namespace {

TaskProgress PercentOf(float seconds, float needed) {
    // Capped, as the time may run past the goal; 3 of 5 seconds gives 60.
    return {std::min(static_cast<int>(seconds / needed * 100.0f), 100), 100};
}

/// Hold a tuck at speed.
class NavigateTask : public TutorialTask {
public:
    bool IsPassed() const override { return m_secondsHeld >= kSecondsToHold; }
    TaskProgress Progress() const override { return PercentOf(m_secondsHeld, kSecondsToHold); }

    void Update(const RiderStatus& rider) override {
        // Losing speed, bailing or letting go of the speed input drops the start time, so the five
        // seconds must be unbroken.
        if (rider.speed < maxTutorialSpeed || rider.isBailed || !rider.hasSpeedInput)
            timeAtCrouchStart.reset();
        else if (!timeAtCrouchStart)
            timeAtCrouchStart = rider.time;
        // Without a start time the fallback makes this 0.
        m_secondsHeld = rider.time - timeAtCrouchStart.value_or(rider.time);
    }
    void OnBail() override { timeAtCrouchStart.reset(); }

private:
    // In use this is the least speed that counts, not the greatest: about 60 km/h.
    static constexpr float maxTutorialSpeed = 16.6f; ///< m/s
    static constexpr float kSecondsToHold = 5.0f;

    std::optional<float> timeAtCrouchStart;
    float m_secondsHeld = 0.0f;
};

/// Jump from a full crouch and ride away, twice.
class JumpTask : public TutorialTask {
public:
    bool IsPassed() const override { return numberOfJumps >= kJumps; }
    TaskProgress Progress() const override { return {numberOfJumps, kJumps}; }

    void OnTrickStart(const RiderStatus& rider) override { isFullJump |= rider.crouch >= kFullCrouch; }
    void OnBail() override { didBail = true; }

    void OnLanded(const RiderStatus& rider) override {
        // A bail from before this landing no longer matters here; one during the wait that follows
        // does.
        didBail = false;
        if (!m_landedAt)
            m_landedAt = rider.time;
    }

    void Update(const RiderStatus& rider) override {
        if (rider.isBailed)
            isFullJump = false;
        // A landing at 10.0 s is left open at 10.1 and settled at the first update after the 0.2 s
        // are over, so that a fall right after touching down still spoils it.
        if (!m_landedAt || rider.time - *m_landedAt < kSecondsToStayUp)
            return;
        if (isFullJump && !didBail)
            ++numberOfJumps;
        // Cleared whether or not the jump counted, so the next one needs a full crouch of its own.
        isFullJump = false;
        m_landedAt.reset();
    }

private:
    static constexpr int kJumps = 2;
    static constexpr float kFullCrouch = 0.9f;
    static constexpr float kSecondsToStayUp = 0.2f;

    bool isFullJump = false;
    bool didBail = false;
    std::optional<float> m_landedAt; ///< while a bail would still spoil the landing
    int numberOfJumps = 0;
};

/// Land a 360.
class SpinTask : public TutorialTask {
public:
    bool IsPassed() const override { return did360Spin; }
    // Two half spins make the 360, so a 180 with its count of 1 is not enough.
    void OnTrick(const Trick& trick, const RiderStatus&) override { did360Spin |= trick.HalfSpinCount() > 1; }

private:
    bool did360Spin = false;
};

/// Land two different grabs, in one jump or in two.
class GrabTask : public TutorialTask {
public:
    bool IsPassed() const override { return numberOfGrabs >= kGrabs; }
    TaskProgress Progress() const override { return {numberOfGrabs, kGrabs}; }

    void Update(const RiderStatus& rider) override {
        if (rider.isBailed) {
            grabsInAir = 0;
            grabInTransition = eGrabType::None;
        }
    }

    void OnTrickChange(const Trick& trick, const RiderStatus&) override {
        const eGrabType grab = trick.CurrentGrabType();
        // A grab counts if it differs from both the last one counted and the last one landed.
        // After landing grab A, a jump with A and then B adds one, for B. A grab that is still
        // held is not counted again when the trick changes.
        if (trick.HasGrab() && grabsInAir < kGrabs && grab != grabInTransition && grab != firstGrab) {
            ++grabsInAir;
            grabInTransition = grab;
        }
    }

    void OnTrick(const Trick&, const RiderStatus&) override {
        firstGrab = grabInTransition;
        // One landed and two more in the air would make 3, so the sum is capped at 2.
        numberOfGrabs = std::min(numberOfGrabs + std::exchange(grabsInAir, 0), kGrabs);
    }

private:
    static constexpr int kGrabs = 2;

    eGrabType firstGrab = eGrabType::None;        ///< the last one landed
    eGrabType grabInTransition = eGrabType::None; ///< the last one counted
    int grabsInAir = 0;
    int numberOfGrabs = 0;
};

/// Land a flip.
class FlipTask : public TutorialTask {
public:
    bool IsPassed() const override { return didFlip; }
    void OnTrick(const Trick& trick, const RiderStatus&) override { didFlip |= trick.FlipCount() > 0; }

private:
    bool didFlip = false;
};

/// Stay on a rail, and get off it well enough to score.
class SlideTask : public TutorialTask {
public:
    bool IsPassed() const override { return didSlide; }
    TaskProgress Progress() const override { return PercentOf(m_secondsShown, kSecondsToSlide); }

    // Progress() gets no status, so the time is kept for it here.
    void Update(const RiderStatus& rider) override { m_secondsShown = SecondsSlid(rider); }

    void OnTrickChange(const Trick& trick, const RiderStatus& rider) override {
        if (!isGrinding && IsSliding(trick, rider)) {
            isGrinding = true;
            timeAtGrindStart = rider.time;
        }
    }

    void OnTrickUpdate(const Trick& trick, const RiderStatus& rider) override {
        if (IsSliding(trick, rider))
            return;
        // Lets OnTrickChange start the clock anew at the next slide. A slide begun at 20.0 s and
        // left at 21.5 loses its clock, while one left at 22.3 keeps it for OnTrick.
        isGrinding = false;
        // A slide that was long enough keeps its clock, since it is only scored a moment after it has ended.
        if (SecondsSlid(rider) < kSecondsToSlide)
            timeAtGrindStart.reset();
    }

    void OnTrick(const Trick& trick, const RiderStatus& rider) override {
        didSlide |= trick.IsGrinding() && SecondsSlid(rider) >= kSecondsToSlide;
    }

    void OnBail() override {
        isGrinding = false;
        timeAtGrindStart.reset();
    }

private:
    static constexpr float kSecondsToSlide = 2.0f;

    static bool IsSliding(const Trick& trick, const RiderStatus& rider) {
        return trick.IsGrinding() && !rider.isBailed;
    }
    float SecondsSlid(const RiderStatus& rider) const { return rider.time - timeAtGrindStart.value_or(rider.time); }

    bool isGrinding = false;
    std::optional<float> timeAtGrindStart;
    float m_secondsShown = 0.0f;
    bool didSlide = false;
};

/// Land a Chicane.
class SpecialTrickTask : public TutorialTask {
public:
    bool IsPassed() const override { return didSpecialTrick; }
    // Worth nothing until OnTrick reports the landed trick; a bail in between clears it.
    void OnSpecialTrick(eSpecialTrick type) override { specialTrickComplete |= type == eSpecialTrick::chicane; }
    void OnTrick(const Trick&, const RiderStatus&) override { didSpecialTrick |= specialTrickComplete; }
    void OnBail() override { specialTrickComplete = false; }

private:
    bool specialTrickComplete = false; ///< in the air
    bool didSpecialTrick = false;
};

} // namespace

std::unique_ptr<TutorialTask> TutorialTask::For(TutorialState state) {
    switch (state) {
    case TutorialState::Task1Navigate: return std::make_unique<NavigateTask>();
    case TutorialState::Task2Jump: return std::make_unique<JumpTask>();
    case TutorialState::Task3Spins: return std::make_unique<SpinTask>();
    case TutorialState::Task4Grabs: return std::make_unique<GrabTask>();
    case TutorialState::Task5Flips: return std::make_unique<FlipTask>();
    case TutorialState::Task6Slides: return std::make_unique<SlideTask>();
    case TutorialState::Task7SpecialTrick: return std::make_unique<SpecialTrickTask>();
    // None and qty have no task. The controller uses the result unchecked, so it must ask for one
    // of the seven.
    default: return nullptr;
    }
}

} // namespace TQ_SnowboardGame::UI
