/*
 * Runs jobs on the leaderboard store from one thread, fed by a bounded queue. Submit adds a job
 * under the mutex and wakes the thread, which takes up to kMostInBatch jobs at a time and works on
 * them with the mutex released. Within a batch the reads are run and answered first, then the
 * writes share one InBatch and are answered after it ends. Once the database file is found
 * replaced, each later batch is answered as closed without touching the store.
 */
#include "server/web/StoreQueue.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace {

constexpr int kUnavailable = 503;
constexpr int kInternalError = 500;

} // namespace

StoreQueue::StoreQueue(const std::string& path, std::size_t capacity, std::function<bool()> isGivenUp,
                       OnReplaced onReplaced, const Files::Folder& folder)
    : m_store(path, std::move(isGivenUp), folder), m_capacity(capacity), m_onReplaced(std::move(onReplaced)),
      m_thread([this] { Run(); }) {}

StoreQueue::~StoreQueue() {
    {
        // Set under the mutex, so the change cannot fall between the thread's look at the flag and
        // its sleep, where the wake would be lost.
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

WebReply StoreQueue::Closed() {
    return {.status = kUnavailable, .body = "The leaderboard is closed. Try again later."};
}

// On false the job was not queued and `respond` is never called, so the caller has to answer. Jobs
// already taken into a batch no longer count towards the capacity.
bool StoreQueue::Submit(Access access, Clock::time_point deadline, Work work, Respond respond) {
    {
        const std::scoped_lock lock(m_mutex);
        if (m_waiting.size() >= m_capacity)
            return false;
        m_waiting.push_back({access, deadline, std::move(work), std::move(respond)});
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
    if (!m_isReplaced) {
        try {
            m_store.CheckFile();
            RunReads(batch);
            RunWrites(batch);
            return;
        } catch (const SqlDatabase::Replaced& replaced) {
            TellReplaced(replaced.what());
        }
    }
    // No job is answered twice: RunReads has erased those it answered, and RunWrites throws before
    // it answers any.
    for (Job& job : batch)
        job.respond(Closed());
}

void StoreQueue::RunReads(std::deque<Job>& batch) {
    // Order of arrival is kept within each half: write A, read B, write C, read D run as B, D, A,
    // C. B may thus miss what A writes, but A has not been answered by then.
    const auto writes =
        std::stable_partition(batch.begin(), batch.end(), [](const Job& job) { return job.access == Access::Reads; });
    for (auto job = batch.begin(); job != writes; ++job)
        job->respond(RunOne(*job));
    batch.erase(batch.begin(), writes);
}

void StoreQueue::RunWrites(std::deque<Job>& batch) {
    if (batch.empty())
        return;
    // Held back until InBatch returns, since a failure there turns even the replies of jobs that
    // succeeded into errors.
    std::vector<WebReply> replies(batch.size());
    try {
        m_store.InBatch([&] {
            for (std::size_t job = 0; job < batch.size(); ++job)
                replies[job] = RunOne(batch[job]);
        });
    } catch (const SqlDatabase::Replaced&) {
        // Replaced is a std::runtime_error too, so without this the next handler would take it for
        // a passing failure and the queue would go on using the store.
        throw;
    } catch (const std::exception& error) {
        Log::Error("The leaderboard store could not keep a batch: {}", error.what());
        replies.assign(batch.size(), {.status = kInternalError, .body = "The leaderboard store failed."});
    }
    for (std::size_t job = 0; job < batch.size(); ++job)
        batch[job].respond(replies[job]);
}

WebReply StoreQueue::RunOne(Job& job) {
    // A stop is looked at between any two jobs: what was done is kept, and the rest is refused as busy.
    if (m_isStopping || Clock::now() >= job.deadline)
        return Busy();
    WebReply reply;
    // A job's failure becomes its own reply and goes no further, so the rest of the batch still
    // runs.
    try {
        if (job.access == Access::Reads)
            reply = job.work(m_store);
        else
            m_store.InBatch([&] { reply = job.work(m_store); });
    } catch (const std::exception& error) {
        Log::Error("The leaderboard store failed: {}", error.what());
        return {.status = kInternalError, .body = "The leaderboard store failed."};
    }
    return reply;
}

void StoreQueue::TellReplaced(const std::string& why) {
    m_isReplaced = true;
    Log::Error("{}. The leaderboard writes nothing more into it, and answers no request.", why);
    if (m_onReplaced)
        m_onReplaced(why);
}
