/*
 * Collects posted actions in an engine system that runs them as a frame begins; the overload with
 * an owner wraps its action and uses the same queue.
 */
#include "host/UiThread.h"

#include "engine/scene/Engine.h"

namespace {

class PostedActions : public System {
public:
    void Add(std::function<void()> action) { m_actions.push_back(std::move(action)); }

    void BeginFrame() override {
        // Emptying the list first lets an action post another, which then waits for the next
        // frame.
        for (const auto& action : std::exchange(m_actions, {}))
            Log::Guard(action);
    }

private:
    std::vector<std::function<void()>> m_actions;
};

} // namespace

void UiThread::Post(std::function<void()> action) {
    if (Engine::IsShuttingDown())
        throw std::runtime_error("the application is closing");
    Engine::Get<PostedActions>().Add(std::move(action));
}

void UiThread::Post(const Object& owner, std::function<void()> action) {
    Post([owner = Handle<const Object>(&owner), action = std::move(action)] {
        if (owner)
            action();
    });
}
