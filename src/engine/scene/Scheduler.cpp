/*
 * Keeps suspended routines in a list and resumes those whose wait is over at three kinds of
 * moment: after the tick, after a physics step and at the end of the frame. Run stores the wait
 * that a routine asks for next, and IsDue tests it later. Stopping only sets a flag, and a task
 * whose owner is gone counts as ended too; Sweep frees both.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

/// Sixty frames of a sixtieth each must count as a second, whichever way they round.
constexpr float kTolerance = 1e-4f;

} // namespace

bool Scheduler::Task::Matches(const Object& byOwner, Kind byKind, std::string_view byLabel) const {
    return owner == byOwner.Id() && kind == byKind && (byLabel.empty() || label == byLabel) && IsLive();
}

bool Scheduler::Task::IsDue(Wait::For moment) {
    if (moment != Wait::For::Frame)
        return wait.what == moment;
    // A task that already ran in this frame waits for the next one, so a new delay is not charged
    // with the current frame's delta.
    if (waitingSince == Time::FrameCount())
        return false;
    if (wait.what != Wait::For::Scaled && wait.what != Wait::For::Unscaled)
        return wait.what == moment;
    // This counts down in place, so it must happen once a frame at most. A wait of 0.5 with frames
    // of 0.2 goes 0.3, 0.1, -0.1 and is due on the third.
    wait.seconds -= wait.what == Wait::For::Scaled ? Time::Delta() : Time::UnscaledDelta();
    return wait.seconds <= kTolerance;
}

void Scheduler::Task::Run() {
    bool goesOn = false;
    // A routine that throws leaves `goesOn` false and so ends.
    Log::Guard([&] { goesOn = routine.Resume(wait); });
    // Or-ing keeps a stop that the routine asked for itself while it ran.
    stopped |= !goesOn;
    waitingSince = Time::FrameCount();
}

TaskId Scheduler::Start(const Object& owner, Kind kind, Routine routine, std::string_view label) {
    const TaskId id{++m_lastId};
    // Listed before it runs, so the routine can find or stop itself. The reference survives growth
    // of the list because tasks are held by pointer.
    Task& task =
        *m_tasks.emplace_back(std::make_unique<Task>(id, owner.Id(), kind, std::string(label), std::move(routine)));
    if (task.IsLive())
        task.Run();
    return id;
}

void Scheduler::Resume(Wait::For moment) {
    // Running a task may append others. The fixed count leaves those for a later call, and the
    // index outlasts a reallocation.
    for (std::size_t index = 0, count = m_tasks.size(); index < count; ++index) {
        Task& task = *m_tasks[index];
        if (task.IsLive() && task.IsDue(moment))
            task.Run();
    }
}

void Scheduler::Sweep() {
    // A routine's locals may start or stop tasks as they are destroyed, so that happens outside the list.
    std::vector<std::unique_ptr<Task>> ended;
    for (std::unique_ptr<Task>& task : m_tasks) {
        if (!task->IsLive())
            ended.push_back(std::move(task));
    }
    std::erase(m_tasks, nullptr);
}

void Scheduler::Stop(TaskId id) {
    for (const auto& task : m_tasks)
        task->stopped |= task->id == id;
}

bool Scheduler::IsRunning(TaskId id) const {
    return std::ranges::any_of(m_tasks, [id](const auto& task) { return task->id == id && task->IsLive(); });
}

void Scheduler::Stop(const Object& owner, Kind kind, std::string_view label) {
    for (const auto& task : m_tasks)
        task->stopped |= task->Matches(owner, kind, label);
}

bool Scheduler::IsRunning(const Object& owner, Kind kind, std::string_view label) const {
    return std::ranges::any_of(m_tasks, [&](const auto& task) { return task->Matches(owner, kind, label); });
}
