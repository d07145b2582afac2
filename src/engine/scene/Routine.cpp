/*
 * Steps a chain of routines that await one another, innermost first, until one reaches a wait or
 * the outermost ends.
 */
#include "engine/scene/Routine.h"

namespace {

bool Advance(Routine::Coroutine coroutine, Wait& wait) {
    Routine::promise_type& promise = coroutine.promise();
    while (!coroutine.done()) {
        if (promise.awaited && Advance(promise.awaited, wait))
            return true;
        // The inner routine has ended. Its handle must go before the resume, which may destroy
        // that routine's frame.
        promise.awaited = {};
        coroutine.resume();
        if (!coroutine.done() && !promise.awaited) {
            wait = promise.wait;
            return true;
        }
    }
    return false;
}

} // namespace

bool Routine::Resume(Wait& wait) {
    return m_coroutine && Advance(m_coroutine, wait);
}
