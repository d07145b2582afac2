#pragma once

#include <functional>

class Object;

/// Stands for the thread on which a phone runs its own interface and answers requests. Here that is the main thread:
/// what is posted runs at the start of the next frame, in order, and what it throws is logged.
namespace UiThread {

/// Throws std::runtime_error once the engine is shutting down.
void Post(std::function<void()> action);
/// Dropped when `owner` is gone by then.
void Post(const Object& owner, std::function<void()> action);

} // namespace UiThread
