#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"

/// Runs routines for their owners. Delayed calls and tweens are routines too.
class Scheduler {
public:
    enum class Kind { Routine, Call, Tween };

    /// Runs it up to its first wait. The label lets tasks of a kind be found again.
    TaskId Start(const Object& owner, Kind kind, Routine routine, std::string_view label = {});

    void ResumeAfterTick() { Resume(Wait::For::Frame); }
    void ResumeAfterPhysicsStep() { Resume(Wait::For::PhysicsStep); }
    void ResumeAtEndOfFrame() { Resume(Wait::For::EndOfFrame); }
    /// Frees what has ended. Until then a stopped task stays in memory, since it may be the one that is running.
    void Sweep();

    void Stop(TaskId id);
    bool IsRunning(TaskId id) const;
    /// An empty label matches any.
    void Stop(const Object& owner, Kind kind, std::string_view label = {});
    bool IsRunning(const Object& owner, Kind kind, std::string_view label) const;

private:
    struct Task {
        TaskId id;
        ObjectId owner;
        Kind kind;
        std::string label;
        Routine routine;
        Wait wait;
        int waitingSince = 0; ///< frame number
        bool stopped = false;

        bool IsLive() const { return !stopped && Object::Find(owner); }
        bool Matches(const Object& byOwner, Kind byKind, std::string_view byLabel) const;
        bool IsDue(Wait::For moment);
        void Run();
    };

    void Resume(Wait::For moment);

    std::vector<std::unique_ptr<Task>> m_tasks; ///< in the order started
    unsigned m_lastId = 0;
};
