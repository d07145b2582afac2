#pragma once

#include <coroutine>
#include <exception>
#include <utility>

/// What a routine waits for: `co_await Wait::Seconds(1.0f);`
struct Wait {
    enum class For { Frame, Scaled, Unscaled, PhysicsStep, EndOfFrame };

    static Wait NextFrame() { return {For::Frame, 0.0f}; }
    /// On game time, so it stands still while the game is paused. Every wait lasts at least until the next frame.
    static Wait Seconds(float seconds) { return {For::Scaled, seconds}; }
    static Wait UnscaledSeconds(float seconds) { return {For::Unscaled, seconds}; }
    static Wait PhysicsStep() { return {For::PhysicsStep, 0.0f}; }
    static Wait EndOfFrame() { return {For::EndOfFrame, 0.0f}; }

    For what = For::Frame;
    float seconds = 0.0f;
};

/// A coroutine that spans frames. It does nothing until it is given to Component::StartRoutine or awaited by another.
///
/// Take parameters by value, and never write one as a capturing lambda. g++ 12 frees some temporaries inside a
/// `co_await` expression twice (lambdas, aggregates, `?:`), so await only named locals and plain values.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        Wait wait;
        Coroutine awaited; ///< the routine that this one is waiting for, owned by this one's frame

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        std::suspend_always await_transform(const Routine& inner) {
            awaited = inner.m_coroutine;
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_coroutine, other.m_coroutine);
        return *this;
    }
    ~Routine() {
        if (m_coroutine)
            m_coroutine.destroy();
    }

    /// Runs to the next wait and gives it in `wait`; false when the routine has ended instead.
    bool Resume(Wait& wait);

private:
    explicit Routine(Coroutine coroutine) : m_coroutine(coroutine) {}

    Coroutine m_coroutine;
};

/// Names a started routine, delayed call or tween, so that it can be stopped. The default names none.
struct TaskId {
    unsigned value = 0;

    bool operator==(const TaskId&) const = default;
};
