/*
 * Moves a component through its states and starts its timed work. Refresh compares the component's
 * flag and its object's state with what has been done so far, and makes the calls that are due:
 * OnCreate, then OnActivate or OnDeactivate. Routines and delayed calls are both tasks of the
 * World's scheduler, filed under their owner and told apart by kind, so that StopAllRoutines
 * leaves delayed calls alone.
 */
#include "engine/scene/Component.h"

#include "engine/core/UncaughtExceptions.h"
#include "engine/scene/World.h"

namespace {

Scheduler& Tasks() {
    return World::Get().Tasks();
}

/// `self` is set once the task has its id, so that it no longer counts as pending while it makes its call.
Routine Delayed(float seconds, std::function<void()> call, std::shared_ptr<TaskId> self) {
    co_await Wait::Seconds(seconds);
    Tasks().Stop(*self);
    call();
}

Routine Repeating(Component* target, float firstAfter, float interval, std::string method) {
    // Counts on from the due time, not from now, so that small delays do not add up: with an
    // interval of 0.5, a call due at 1.0 but made at 1.1 is followed by one at 1.5. Had it been
    // made at 2.0, the next would be due at 2.0, and the count would go on from there.
    for (float due = Time::Now() + firstAfter;; due = std::max(due + interval, Time::Now())) {
        co_await Wait::Seconds(due - Time::Now());
        // An exception that left the coroutine would end the repetition.
        Log::Guard([&] { target->Call(method); });
    }
}

TaskId StartDelayed(const Component& owner, float seconds, std::function<void()> call, std::string_view label) {
    const auto self = std::make_shared<TaskId>();
    return *self = Tasks().Start(owner, Scheduler::Kind::Call, Delayed(seconds, std::move(call), self), label);
}

} // namespace

void Component::Describe(TypeBuilder<Component>& type) {
    type.Name("Engine.Component");
    type.Field("enabled", &Component::m_enabled);
}

// Before OnCreate only the flag changes; the first Refresh reads it.
void Component::SetEnabled(bool enabled) {
    if (std::exchange(m_enabled, enabled) != enabled && m_created)
        Refresh();
}

void Component::Refresh() {
    if (m_dying)
        return;
    // The flags are set before the calls, here and below, so that a callback that lands in Refresh
    // again through SetEnabled does not repeat them.
    if (m_object->IsActiveInHierarchy() && !std::exchange(m_created, true))
        Invoke(&Component::OnCreate);

    // OnCreate may have changed any of this, so look only now.
    const bool objectActive = m_object->IsActiveInHierarchy() && !m_dying;
    // Disabling the component alone does not stop its routines.
    if (!objectActive && m_created)
        StopAllRoutines();
    if (!objectActive || !m_enabled) {
        Deactivate();
    } else if (!std::exchange(m_active, true)) {
        World::Get().OnActivated(*this);
        Invoke(&Component::OnActivate);
    }
}

void Component::Deactivate() {
    if (!std::exchange(m_active, false))
        return;
    World::Get().OnDeactivated(*this);
    Invoke(&Component::OnDeactivate);
}

// Rethrows to learn the type, so it must be called inside a handler; elsewhere the bare throw ends
// the program.
void Component::ReportFailure() const {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("{} on \"{}\": {}", m_type->ShortName(), m_object->Path(), error.what());
        UncaughtExceptions().Raise(m_type->Name(), error);
    } catch (...) {
        Log::CurrentException();
    }
}

void Component::Destroy() {
    World::Get().DestroyLater(*this);
}

void Component::DestroyNow() {
    World::Get().DestroyNow(*this);
}

bool Component::Call(std::string_view method, const std::any& argument) {
    const Method* found = m_type->FindMethod(method);
    if (found)
        found->call(Record().data, argument);
    return found != nullptr;
}

TaskId Component::StartRoutine(Routine routine) {
    if (!m_object->IsActiveInHierarchy())
        return {};
    return Tasks().Start(*this, Scheduler::Kind::Routine, std::move(routine));
}

void Component::StopAllRoutines() {
    Tasks().Stop(*this, Scheduler::Kind::Routine);
}

TaskId Component::CallAfter(float seconds, std::function<void()> call) {
    return StartDelayed(*this, seconds, std::move(call), {});
}

// The name is copied, as the view may not last until the call. It is also the label by which
// CancelCalls and IsCallPending find the task.
TaskId Component::CallAfter(float seconds, std::string_view method) {
    return StartDelayed(
        *this, seconds, [this, name = std::string(method)] { Call(name); }, method);
}

TaskId Component::CallRepeating(float firstAfter, float interval, std::string_view method) {
    return Tasks().Start(*this, Scheduler::Kind::Call, Repeating(this, firstAfter, interval, std::string(method)),
                         method);
}

void Component::CancelCalls(std::string_view method) {
    Tasks().Stop(*this, Scheduler::Kind::Call, method);
}

bool Component::IsCallPending(std::string_view method) const {
    return Tasks().IsRunning(*this, Scheduler::Kind::Call, method);
}

void Component::Stop(TaskId task) {
    Tasks().Stop(task);
}

bool Component::IsRunning(TaskId task) {
    return Tasks().IsRunning(task);
}
