#pragma once

#include <memory>

#include "gamedata/definitions/eSpecialTrick.h"
#include "ingame/tutorial/TutorialState.h"
#include "riding/pawn/PawnEnums.h"

namespace TQ_SnowboardGame {
class SnowboardScoringTrick;
}

namespace TQ_SnowboardGame::UI {

/// What a task needs to know of the rider at one moment.
struct RiderStatus {
    float time = 0.0f;   ///< game seconds
    float speed = 0.0f;  ///< m/s
    float crouch = 0.0f; ///< the bend of the legs, against what a full crouch asks for
    bool hasSpeedInput = false;
    bool isBailed = false;
};

struct TaskProgress {
    int value = 0;
    int max = 1;
};

/// The rule of one attempt at a task. It is told what the rider does, and says how far that has got.
class TutorialTask {
public:
    using Trick = SnowboardScoringTrick;

    /// Null for a state that is no task.
    static std::unique_ptr<TutorialTask> For(TutorialState state);

    virtual ~TutorialTask() = default;

    virtual bool IsPassed() const = 0;
    virtual TaskProgress Progress() const { return {IsPassed() ? 1 : 0, 1}; }

    /// Each frame.
    virtual void Update(const RiderStatus&) {}
    virtual void OnTrickStart(const RiderStatus&) {}
    virtual void OnTrickChange(const Trick&, const RiderStatus&) {}
    virtual void OnTrickUpdate(const Trick&, const RiderStatus&) {}
    virtual void OnSpecialTrick(eSpecialTrick) {}
    virtual void OnLanded(const RiderStatus&) {}
    /// The trick has been scored.
    virtual void OnTrick(const Trick&, const RiderStatus&) {}
    virtual void OnBail() {}
};

} // namespace TQ_SnowboardGame::UI
