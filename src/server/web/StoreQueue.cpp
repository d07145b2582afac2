#include "server/web/StoreQueue.h"

#include <utility>

#include "engine/core/Log.h"

namespace {

constexpr int kUnavailable = 503;
constexpr int kInternalError = 500;

} // namespace

StoreQueue::StoreQueue(const std::string& path, std::size_t capacity, std::function<bool()> isGivenUp)
    : m_store(path, std::move(isGivenUp)), m_capacity(capacity), m_thread([this] { Run(); }) {}

StoreQueue::~StoreQueue() {
    {
        const std::scoped_lock lock(m_mutex);
        m_isStopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

WebReply StoreQueue::Busy() {
    // The game shows no board after a refusal, and the player asks again.
    return {.status = kUnavailable, .body = "The leaderboard is busy. Try again in a minute."};
}

bool StoreQueue::Submit(Clock::time_point deadline, Work work, Respond respond) {
    {
        const std::scoped_lock lock(m_mutex);
        if (m_waiting.size() >= m_capacity)
            return false;
        m_waiting.push_back({deadline, std::move(work), std::move(respond)});
    }
    m_wake.notify_one();
    return true;
}

void StoreQueue::Run() {
    // Until the order is read, what comes waits, and a stop need not wait for it.
    try {
        if (!m_store.ReadOrder([this] { return m_isStopping.load(); }))
            return;
    } catch (const std::exception& error) {
        // Each read of a board tries again, and fails with the reason.
        Log::Error("The leaderboard store could not read the order of its boards: {}", error.what());
    }
    for (;;) {
        std::deque<Job> batch;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [&] { return m_isStopping || !m_waiting.empty(); });
            if (m_isStopping)
                return;
            const std::size_t taken = std::min(m_waiting.size(), kMostInBatch);
            batch.assign(std::make_move_iterator(m_waiting.begin()),
                         std::make_move_iterator(m_waiting.begin() + static_cast<std::ptrdiff_t>(taken)));
            m_waiting.erase(m_waiting.begin(), m_waiting.begin() + static_cast<std::ptrdiff_t>(taken));
        }
        RunBatch(batch);
    }
}

void StoreQueue::RunBatch(std::deque<Job>& batch) {
    std::vector<WebReply> replies(batch.size(), Busy());
    const auto runEach = [&] {
        // A stop is looked at between any two jobs: what was done is kept, and the rest is refused as busy.
        for (std::size_t job = 0; job < batch.size() && !m_isStopping; ++job) {
            if (Clock::now() >= batch[job].deadline)
                continue;
            try {
                m_store.InBatch([&] { replies[job] = batch[job].work(m_store); });
            } catch (const std::exception& error) {
                Log::Error("The leaderboard store failed: {}", error.what());
                replies[job] = {.status = kInternalError, .body = "The leaderboard store failed."};
            }
        }
    };
    try {
        m_store.InBatch(runEach);
    } catch (const std::exception& error) {
        Log::Error("The leaderboard store could not keep a batch: {}", error.what());
        replies.assign(batch.size(), {.status = kInternalError, .body = "The leaderboard store failed."});
    }
    for (std::size_t job = 0; job < batch.size(); ++job)
        batch[job].respond(replies[job]);
}
