#pragma once

#include "publisher/PelluxCallback.h"
#include "publisher/patterns/PXSingleton.h"

/// Keeps the game's listeners, and carries the library's callbacks from any thread onto the main loop.
class PelluxEvents : public Pellux::Patterns::PXSingleton<PelluxEvents> {
public:
    struct PelluxEvent {
        enum class eBehaviour { once, always };

        /// Appends the new record to the active listeners.
        static std::shared_ptr<PelluxEvent> CreateEvent(const std::string& event, const PelluxCallback& callback);

        PelluxEvent(std::string event, PelluxCallback callback);
        PelluxEvent(const PelluxEvent&) = delete;
        ~PelluxEvent();

        bool Equals(const std::string& event, const PelluxCallback& callback) const {
            return EventName == event && Callback == callback;
        }

        static inline int s_ctorCount = 0; ///< of live records

        eBehaviour Behaviour = eBehaviour::once;
        std::string EventName;
        std::string Data;
        PelluxCallback Callback;
        void* Context = nullptr; ///< by which the library knows it
    };
    using Record = std::shared_ptr<PelluxEvent>;

    static void Describe(TypeBuilder<PelluxEvents>& type);

    /// From any thread. Work runs in the order queued; what it queues itself runs in the same frame.
    static void RunOnMainThread(std::function<void()> action);
    static void RunOnMainThread(Routine routine);

    /// What the library calls for every listener that has a context, on any thread.
    static void StaticEmitWithContextCallback(void* context, const char* event, const char* data);

    // Main thread only.
    static Record FindPelluxEvent(const std::string& event, const PelluxCallback& callback);
    static bool RemovePelluxEvent(const Record& record);

    /// A context keeps its record alive until it is released. It is a serial number, not an address, so a delivery
    /// that was still queued at that moment finds nothing instead of freed memory.
    static void* AcquireContext(Record record);
    static void ReleaseContext(void* context);

    void Tick() override;
    void OnRemoved() override;
};
