/*
 * Keeps an event's handlers in a heap list, made by the first Add, and calls them in the order
 * they were added. Call walks the list through its own shared pointer and counts itself in
 * `raising`. While that count is above zero, ending a subscription only marks its entry; the
 * outermost Call erases the marked ones when it finishes.
 */
#include "engine/core/Event.h"

#include <algorithm>

struct EventBase::Subscribers {
    struct Entry {
        ObjectId owner;
        Handler handler;
        bool removed = false;

        bool IsLive() const { return !removed && (owner == ObjectId{} || Object::Find(owner)); }
    };

    /// Entries are only marked while a raise is walking them, since one of them is running.
    void Sweep() {
        if (raising == 0)
            std::erase_if(entries, [](const auto& entry) { return !entry->IsLive(); });
    }

    // Held by pointer, so a running handler's entry stays put when it subscribes another and the
    // vector grows.
    std::vector<std::unique_ptr<Entry>> entries;
    int raising = 0;
};

EventBase::~EventBase() {
    Clear();
}

void EventBase::Add(const Object* owner, Handler handler) {
    if (!m_subscribers)
        m_subscribers = std::make_shared<Subscribers>();
    m_subscribers->Sweep();
    m_subscribers->entries.push_back(
        std::make_unique<Subscribers::Entry>(owner ? owner->Id() : ObjectId{}, std::move(handler)));
}

void EventBase::Unsubscribe(const Object* owner) {
    if (!m_subscribers)
        return;
    for (const auto& entry : m_subscribers->entries)
        entry->removed |= entry->owner == (owner ? owner->Id() : ObjectId{});
    m_subscribers->Sweep();
}

void EventBase::Clear() {
    if (!m_subscribers)
        return;
    for (const auto& entry : m_subscribers->entries)
        entry->removed = true;
    // A raise in progress still shares the list, so the marks set above are what stop its
    // remaining calls.
    m_subscribers.reset();
}

bool EventBase::HasSubscribers() const {
    return m_subscribers && std::ranges::any_of(m_subscribers->entries, &Subscribers::Entry::IsLive);
}

void EventBase::Call(void* arguments) const {
    const std::shared_ptr<Subscribers> subscribers = m_subscribers;
    if (!subscribers)
        return;
    const std::string_view errorPrefix = m_errorPrefix; // a handler may destroy the event
    ++subscribers->raising;
    // The count is read once: with 2 entries, a third added by the first handler waits.
    for (std::size_t index = 0, count = subscribers->entries.size(); index < count; ++index) {
        Subscribers::Entry& entry = *subscribers->entries[index];
        if (entry.IsLive())
            Log::Guard([&] { entry.handler(arguments); }, errorPrefix);
    }
    --subscribers->raising;
    subscribers->Sweep();
}
