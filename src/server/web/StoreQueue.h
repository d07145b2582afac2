#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "server/web/WebExchange.h"
#include "server/web/WebStore.h"

/// Does the work on the store on a thread of its own, so that no thread that serves connections ever waits for the disk
/// or for another request's turn. What comes while a batch is under way waits and goes into the next one, which keeps
/// all that it writes in one commit; what only reads is answered first, without the write lock, so that another
/// program that holds it keeps no board from being read. Only so much may wait, and work that would start past its
/// deadline is not done. Once the database's file is no longer the one opened, the queue writes nothing more: it
/// answers every request with a refusal, and tells its owner once.
class StoreQueue {
public:
    using Clock = std::chrono::steady_clock;
    using Work = std::function<WebReply(WebStore&)>;
    /// Called on the queue's thread.
    using Respond = std::function<void(const WebReply&)>;
    /// Called once, on the queue's thread, with the reason in words.
    using OnReplaced = std::function<void(const std::string& why)>;

    /// What a piece of work does with the store. Work that reads must not write.
    enum class Access { Reads, Writes };

    /// The most that a batch takes in: enough to share one sync among many posts, few enough that the first of them is
    /// not long kept from its answer.
    static constexpr std::size_t kMostInBatch = 64;

    /// Throws std::runtime_error when the store cannot be opened. `capacity` is how many may wait. The boards' order is
    /// read on the queue's thread, and what comes meanwhile waits for it. While another process holds the database, the
    /// store waits for it no longer once `isGivenUp` is true. The files beside the database are written through
    /// `folder`, where it is open (see SqlDatabase).
    StoreQueue(const std::string& path, std::size_t capacity, std::function<bool()> isGivenUp = {},
               OnReplaced onReplaced = {}, const Files::Folder& folder = {});
    /// Finishes the job under way, keeps what its batch has done and refuses the rest of it as busy, or soon stops
    /// reading the order; drops what waits for a batch, unanswered.
    ~StoreQueue();
    StoreQueue(const StoreQueue&) = delete;
    StoreQueue& operator=(const StoreQueue&) = delete;

    /// False when `capacity` wait already: then neither is called. Otherwise `respond` is called once: with what `work`
    /// gives, when its batch has reached the disk; with a refusal when the work would start after `deadline`, or what
    /// it wrote could not be kept. `work` that throws is undone alone, and answered with an internal error.
    bool Submit(Access access, Clock::time_point deadline, Work work, Respond respond);

    /// The refusals that this queue gives, for a caller who refuses for the same reason.
    static WebReply Busy();
    static WebReply Closed();

private:
    struct Job {
        Access access;
        Clock::time_point deadline;
        Work work;
        Respond respond;
    };

    void Run();
    void RunBatch(std::deque<Job>& batch);
    /// Answers the work that reads, each in a read of its own, and leaves the rest in the batch.
    void RunReads(std::deque<Job>& batch);
    void RunWrites(std::deque<Job>& batch);
    /// What the job gives, or the refusal that it gets; work that writes runs in a batch of its own, inside the one
    /// under way.
    WebReply RunOne(Job& job);
    void TellReplaced(const std::string& why);

    WebStore m_store; ///< only on the queue's thread, once it runs
    std::size_t m_capacity;
    OnReplaced m_onReplaced;
    bool m_isReplaced = false; ///< only on the queue's thread
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_waiting; ///< under the mutex
    std::atomic<bool> m_isStopping =
        false;            ///< set under the mutex, read by the order's reading and the batch without it
    std::thread m_thread; ///< last, so that it starts once the rest is ready
};
