/*
 * Runs a StoreQueue on a real database file in a temporary folder and checks what becomes of jobs
 * that wait, fail, come too late or are cut off by a stop or a replaced file. Most tests hold the
 * queue's thread inside one job, submit others behind it, then fulfil m_release and compare the
 * replies. Scores posted by one job are checked through the rank that a later one reads, where 0
 * stands for a device with no score on the board. Replies travel from the queue's callback to the
 * test through promises.
 */
#include "server/web/StoreQueue.h"

#include "server/web/SqlDatabase.h"

#include <atomic>
#include <filesystem>
#include <future>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = StoreQueue::Clock;

/// A queue whose thread can be held in the middle of a batch, so that what comes meanwhile waits.
class StoreQueueTest : public testing::Test {
protected:
    ~StoreQueueTest() override {
        // The queue goes first, so that its thread no longer uses the database when the folder is
        // removed.
        m_queue.reset();
        fs::remove_all(m_folder);
    }

    /// Returns once the queue's thread is held.
    void Hold() {
        std::promise<void> isHeld;
        ASSERT_TRUE(m_queue->Submit(
            StoreQueue::Access::Writes, Clock::now() + 1h,
            [&, release = m_release.get_future().share()](WebStore&) {
                isHeld.set_value();
                release.wait();
                return WebReply{};
            },
            [](const WebReply&) {}));
        isHeld.get_future().wait();
    }

    /// Its reply, as "status body"; the future is ready once it is answered.
    /// Work that runs in the batch of what writes.
    std::future<std::string> Submit(StoreQueue::Work work, Clock::time_point deadline = Clock::now() + 1h,
                                    bool* isTaken = nullptr) {
        return Submit(StoreQueue::Access::Writes, std::move(work), deadline, isTaken);
    }
    std::future<std::string> Submit(StoreQueue::Access access, StoreQueue::Work work,
                                    Clock::time_point deadline = Clock::now() + 1h, bool* isTaken = nullptr) {
        // The callback may run after this function has returned, so it shares ownership of the
        // promise. When the queue refuses the job and drops the callback, the promise dies
        // unfulfilled and the future throws std::future_error.
        auto reply = std::make_shared<std::promise<std::string>>();
        const bool taken = m_queue->Submit(access, deadline, std::move(work), [reply](const WebReply& answer) {
            reply->set_value(fmt::format("{} {}", answer.status, answer.body));
        });
        if (isTaken)
            *isTaken = taken;
        return reply->get_future();
    }

    // Captures by value, as the job runs later on the queue's thread. Post(2, 20) gives device
    // "D2" a career score of 20.
    static StoreQueue::Work Post(int device, std::int64_t career) {
        return [=](WebStore& store) {
            store.PostScores({.deviceId = fmt::format("D{}", device), .track = "0", .career = career, .isPost = true});
            return WebReply{.body = "posted"};
        };
    }

    // Submitted as a read, unlike Submit(Rank(device)), which joins the batch of what writes.
    std::future<std::string> SubmitRank(int device) { return Submit(StoreQueue::Access::Reads, Rank(device)); }

    static StoreQueue::Work Rank(int device) {
        return [=](WebStore& store) {
            const auto view = store.ReadBoard({.deviceId = fmt::format("D{}", device), .board = BoardKind::Career});
            return WebReply{.body = std::to_string(view.rank)};
        };
    }

    static fs::path MadeFolder() {
        // Named after the running test, so that different tests do not share a database.
        const fs::path folder =
            fs::temp_directory_path() /
            fmt::format("zemikon-store-queue-{}", testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
        return folder;
    }

    std::string File() const { return (m_folder / "web.sqlite").string(); }

    // The order of these members matters: File() needs m_folder, and the queue's callback needs
    // m_replaced, when m_queue is made.
    fs::path m_folder = MadeFolder();
    std::promise<std::string> m_replaced;
    std::unique_ptr<StoreQueue> m_queue = std::make_unique<StoreQueue>(
        File(), 3, std::function<bool()>{}, [this](const std::string& why) { m_replaced.set_value(why); });
    std::promise<void> m_release;
};

TEST_F(StoreQueueTest, WhatComesWhileTheStoreIsBusyWaitsUpToItsCapacityAndTheRestIsRefusedAtOnce) {
    // The job that holds the thread has already left the queue, so all 3 places are free for what
    // follows.
    Hold();
    std::vector<std::future<std::string>> replies;
    for (int post = 1; post <= 3; ++post) {
        bool isTaken = false;
        replies.push_back(Submit(Post(post, post * 10), Clock::now() + 1h, &isTaken));
        EXPECT_TRUE(isTaken);
    }
    bool isTaken = true;
    std::future<std::string> refused = Submit(Post(4, 40), Clock::now() + 1h, &isTaken);
    EXPECT_FALSE(isTaken);
    EXPECT_THROW(refused.get(), std::future_error) << "a refused job is answered by the caller, not the queue";
    EXPECT_EQ(StoreQueue::Busy().status, 503);

    m_release.set_value();
    for (std::future<std::string>& reply : replies)
        EXPECT_EQ(reply.get(), "200 posted");
    // Careers 10, 20 and 30 were kept, so D1 comes third; D4 was refused and has no rank.
    EXPECT_EQ(SubmitRank(1).get(), "200 3");
    EXPECT_EQ(SubmitRank(4).get(), "200 0");
}

TEST_F(StoreQueueTest, WorkWhoseDeadlinePassesWhileItWaitsIsNotDoneAndIsToldSo) {
    Hold();
    std::future<std::string> late = Submit(Post(1, 10), Clock::now() + 20ms);
    std::future<std::string> inTime = Submit(Post(2, 20));
    // Outlasts the 20 ms deadline of the first job while the thread is still held; the second has
    // an hour.
    std::this_thread::sleep_for(50ms);
    m_release.set_value();
    EXPECT_EQ(late.get(), fmt::format("503 {}", StoreQueue::Busy().body));
    EXPECT_EQ(inTime.get(), "200 posted");
    EXPECT_EQ(SubmitRank(1).get(), "200 0");
    EXPECT_EQ(SubmitRank(2).get(), "200 1");
}

TEST_F(StoreQueueTest, WorkThatFailsIsUndoneAloneAndTheRestOfItsBatchIsKept) {
    Hold();
    std::future<std::string> first = Submit(Post(1, 10));
    std::future<std::string> failing = Submit([](WebStore& store) -> WebReply {
        // Writes before it throws, so that there is something to undo: D2 must have no rank
        // afterwards.
        Post(2, 20)(store);
        throw std::runtime_error("a statement failed");
    });
    // Goes in as a write, so that it waits behind the failing job with the others instead of being
    // read apart from them.
    std::future<std::string> read = Submit(Rank(1));
    m_release.set_value();
    EXPECT_EQ(first.get(), "200 posted");
    EXPECT_EQ(failing.get(), "500 The leaderboard store failed.");
    EXPECT_EQ(read.get(), "200 1");
    EXPECT_EQ(SubmitRank(2).get(), "200 0");
}

TEST_F(StoreQueueTest, BoardsAreReadWhileAnotherProgramHoldsTheWriteLock) {
    ASSERT_EQ(Submit(Post(1, 10)).get(), "200 posted");
    SqlDatabase other(File());
    // Takes SQLite's write lock at once, without waiting for a first write.
    other.RunScript("BEGIN IMMEDIATE");
    EXPECT_EQ(SubmitRank(1).get(), "200 1") << "a read that waits for the write lock fails once it gives up";
    other.RunScript("ROLLBACK");
}

TEST_F(StoreQueueTest, OnceItsFileIsReplacedTheStoreWritesNothingMoreAndSaysWhyOnce) {
    EXPECT_EQ(Submit(Post(1, 10)).get(), "200 posted");
    const std::string restored = (m_folder / "restored.sqlite").string();
    {
        WebStore backup(restored);
        for (int device = 100; device < 103; ++device)
            Post(device, device)(backup);
    }
    // The path now names the restored file, while the queue still has the earlier one open.
    fs::rename(restored, File());

    EXPECT_EQ(Submit(Post(2, 20)).get(), fmt::format("503 {}", StoreQueue::Closed().body));
    EXPECT_EQ(SubmitRank(1).get(), fmt::format("503 {}", StoreQueue::Closed().body));
    // A promise can be set only once, so a second report would throw in the callback.
    EXPECT_NE(m_replaced.get_future().get().find("no longer the file that was opened"), std::string::npos);
    m_queue.reset();

    WebStore store(File());
    // The restored careers are 100, 101 and 102, which puts D100 third. D2 has no rank, as its
    // post reached neither file under this name.
    EXPECT_EQ(store.ReadBoard({.deviceId = "D100", .board = BoardKind::Career}).rank, 3);
    EXPECT_EQ(store.ReadBoard({.deviceId = "D2", .board = BoardKind::Career}).rank, 0);
}

TEST_F(StoreQueueTest, AStopAskedInTheMiddleOfABatchEndsItBetweenTwoJobsAndKeepsWhatWasDone) {
    // Room for a whole batch, so that none of the jobs below is refused while the thread is held.
    m_queue = std::make_unique<StoreQueue>((m_folder / "web.sqlite").string(), StoreQueue::kMostInBatch);
    Hold();
    // A batch that takes seconds: one long after another.
    std::atomic<int> done = 0;
    std::vector<std::future<std::string>> replies;
    for (int post = 1; post <= static_cast<int>(StoreQueue::kMostInBatch); ++post)
        replies.push_back(Submit([&, post](WebStore& store) {
            Post(post, post)(store);
            std::this_thread::sleep_for(50ms);
            ++done;
            return WebReply{.body = "posted"};
        }));
    m_release.set_value();
    // The stop must come once the batch is under way, so the first job has to be done before it.
    while (done == 0)
        std::this_thread::sleep_for(1ms);
    m_queue.reset();

    // Eight jobs would take at least 400 ms; a stop between two jobs comes well before that.
    EXPECT_LT(done, 8) << "the stop waited for the batch";
    int posted = 0;
    for (std::future<std::string>& reply : replies) {
        const std::string answer = reply.get();
        EXPECT_THAT(answer, testing::AnyOf("200 posted", fmt::format("503 {}", StoreQueue::Busy().body)));
        posted += answer == "200 posted" ? 1 : 0;
    }
    // Each job that ran was answered as posted, and each that did not was told that the queue is
    // busy.
    EXPECT_EQ(posted, done);
    m_queue = std::make_unique<StoreQueue>((m_folder / "web.sqlite").string(), 3);
    // Each post has its number as its career, so D1 is last. With 3 posted, D1 ranks 3, D3 ranks 1
    // and D4 ranks 0.
    EXPECT_EQ(Submit(Rank(1)).get(), fmt::format("200 {}", posted)) << "what was answered stays";
    EXPECT_EQ(Submit(Rank(posted)).get(), "200 1");
    EXPECT_EQ(Submit(Rank(posted + 1)).get(), "200 0") << "what was not answered was not done";
}

TEST_F(StoreQueueTest, WhatABatchWroteIntoAFileReplacedWhileItRanIsNotToldAsKept) {
    EXPECT_EQ(Submit(Post(1, 10)).get(), "200 posted");
    const std::string restored = (m_folder / "restored.sqlite").string();
    // Makes an empty store's file and closes it at once, ready to be moved into place.
    WebStore{restored};
    Hold();
    auto replacing = Submit([&](WebStore& store) {
        // Replaces the file from within the batch, after the queue has begun it. The post that
        // follows succeeds on the open store, yet its reply must become a refusal, since the file
        // under the name lacks it.
        fs::rename(restored, File());
        return Post(2, 20)(store);
    });
    auto after = Submit(Post(3, 30));
    m_release.set_value();
    EXPECT_EQ(replacing.get(), fmt::format("503 {}", StoreQueue::Closed().body));
    EXPECT_EQ(after.get(), fmt::format("503 {}", StoreQueue::Closed().body));
}

} // namespace
