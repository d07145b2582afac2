/*
 * Queues work from any thread and runs it on the main loop, and keeps the listeners that library
 * callbacks are delivered to. A callback arrives in StaticEmitWithContextCallback, waits in the
 * queue until Tick, and then reaches its listener through Deliver, which looks the context up in
 * s_contexts. A listener may sit both in the active list and under a context, and the two are
 * removed separately. Only the queue is guarded by the lock; the listener tables belong to the
 * main thread.
 */
#include "publisher/PelluxEvents.h"

#include <deque>
#include <mutex>

#include "engine/core/Statics.h"
#include "publisher/modules/Platform.h"

namespace {

using Record = PelluxEvents::Record;
using NativeLog = PelluxSdk::Platform;

// Recursive because Tick holds it while actions run, and an action may call RunOnMainThread and
// lock it again on the same thread.
std::recursive_mutex s_queueLock;
std::deque<std::function<void()>> s_executionQueue;

std::vector<Record> s_activeEventListeners;
std::map<std::uintptr_t, Record> s_contexts;
std::uintptr_t s_lastContext = 0; ///< never reset, so that a stale context finds nothing
const bool s_restoredOnReset = Statics::RestoreOnReset(s_executionQueue, s_activeEventListeners, s_contexts);

void RetireOneTimeListener(const Record& record) {
    const std::size_t countBefore = s_activeEventListeners.size();
    if (PelluxEvents::RemovePelluxEvent(record)) {
        NativeLog::Log(fmt::format("removing s_activeEventListeners:{}", countBefore));
        NativeLog::Log(fmt::format("s_activeEventListeners:{}", s_activeEventListeners.size()));
    } else {
        NativeLog::LogError("s_activeEventListeners does not contain event");
    }
    // Done even if the record had already left the active list, for example because its own
    // callback removed it. Otherwise s_contexts would keep it alive.
    PelluxEvents::ReleaseContext(record->Context);
    // One is taken off for the handle that Deliver still holds, so 0 means nobody else keeps the
    // record.
    NativeLog::Log(fmt::format("handles left:{}", record.use_count() - 1));
}

void Deliver(std::uintptr_t context, const std::string& event, const std::string& data) {
    // Serials are handed out in rising order, so a larger number was never issued and is reported.
    // A smaller one that is not found has been released, and its delivery is dropped silently.
    if (context > s_lastContext) {
        NativeLog::LogError("callback is not an PelluxEvent");
        return;
    }
    const auto found = s_contexts.find(context);
    if (found == s_contexts.end())
        return;

    // A copy, not a reference: the callback may release this context, which erases the map entry
    // while the record is still in use.
    const Record record = found->second;
    Log::Guard([&] { record->Callback(event, data); });
    if (record->Behaviour == PelluxEvents::PelluxEvent::eBehaviour::once)
        RetireOneTimeListener(record);
}

} // namespace

Record PelluxEvents::PelluxEvent::CreateEvent(const std::string& event, const PelluxCallback& callback) {
    // The list and the caller share the record. Equal listeners are not merged, so adding the same
    // pair twice gives two records.
    return s_activeEventListeners.emplace_back(std::make_shared<PelluxEvent>(event, callback));
}

PelluxEvents::PelluxEvent::PelluxEvent(std::string event, PelluxCallback callback)
    : EventName(std::move(event)), Callback(std::move(callback)) {
    NativeLog::Log(fmt::format("PelluxEvent::CTOR::{}", s_ctorCount + 1));
    // Counted after logging: if logging throws, the destructor will not run, and the count stays
    // right.
    ++s_ctorCount;
}

PelluxEvents::PelluxEvent::~PelluxEvent() {
    --s_ctorCount;
    // An exception leaving a destructor would end the program, hence the guard around the logging.
    if (!Engine::IsShuttingDown())
        Log::Guard([] { NativeLog::Log(fmt::format("PelluxEvent::DTOR::{}", s_ctorCount)); });
}

void PelluxEvents::Describe(TypeBuilder<PelluxEvents>& type) {
    type.Name("PelluxEvents").Base<Component>();
}

void PelluxEvents::RunOnMainThread(std::function<void()> action) {
    const std::scoped_lock lock(s_queueLock);
    s_executionQueue.push_back(std::move(action));
}

void PelluxEvents::RunOnMainThread(Routine routine) {
    // std::function needs a copyable target, and the shared pointer makes the closure copyable
    // whatever Routine allows. The routine is moved out when it starts, so the closure is good for
    // one run.
    RunOnMainThread(
        [shared = std::make_shared<Routine>(std::move(routine))] { Instance()->StartRoutine(std::move(*shared)); });
}

void PelluxEvents::StaticEmitWithContextCallback(void* context, const char* event, const char* data) {
    // The texts are copied before returning, as the library's pointers need not outlive this call.
    // A null text becomes an empty one, and the context is only ever used as a number.
    RunOnMainThread([context, event = std::string(event ? event : ""), data = std::string(data ? data : "")] {
        Deliver(reinterpret_cast<std::uintptr_t>(context), event, data);
    });
}

Record PelluxEvents::FindPelluxEvent(const std::string& event, const PelluxCallback& callback) {
    const auto found = std::ranges::find_if(s_activeEventListeners,
                                            [&](const Record& record) { return record->Equals(event, callback); });
    return found == s_activeEventListeners.end() ? nullptr : *found;
}

bool PelluxEvents::RemovePelluxEvent(const Record& record) {
    // Compares handles, not name and callback as FindPelluxEvent does. The context is untouched,
    // so deliveries go on until ReleaseContext.
    return std::erase(s_activeEventListeners, record) > 0;
}

void* PelluxEvents::AcquireContext(Record record) {
    // Incremented first, so the first context is 1 and none is null.
    s_contexts[++s_lastContext] = std::move(record);
    return reinterpret_cast<void*>(s_lastContext);
}

void PelluxEvents::ReleaseContext(void* context) {
    s_contexts.erase(reinterpret_cast<std::uintptr_t>(context));
}

void PelluxEvents::Tick() {
    const std::scoped_lock lock(s_queueLock);
    while (!s_executionQueue.empty()) {
        // Taken off the queue before it runs, so new work lands behind what is waiting. With A and
        // B queued, if A queues C, this loop runs A, B, C.
        const std::function<void()> action = std::move(s_executionQueue.front());
        s_executionQueue.pop_front();
        Log::Guard(action);
    }
}

void PelluxEvents::OnRemoved() {
    // Outside shutdown the queue and listeners outlive the component, so its removal loses
    // nothing. At shutdown they are emptied here rather than during static destruction.
    if (!Engine::IsShuttingDown())
        return;
    const std::scoped_lock lock(s_queueLock);
    s_executionQueue.clear();
    s_activeEventListeners.clear();
    s_contexts.clear();
}
