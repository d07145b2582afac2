#include "server/web/NetworkTurns.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <fmt/core.h>
#include <gtest/gtest.h>

namespace {

namespace asio = boost::asio;

NetworkExecutor For(NetworkTurns& turns, const std::string& address) {
    const asio::ip::tcp::endpoint peer(asio::ip::make_address(address), 0);
    return turns.For(*peer.data());
}

/// The test runs the handlers itself, one at a time, so the order they run in is the context's alone.
class NetworkTurnsTest : public testing::Test {
protected:
    /// A connection's work as its handlers see it: each step hands the next to its executor, as a handshake's reads do.
    void Steps(const NetworkExecutor& executor, const std::string& name, int steps) {
        asio::post(executor, [this, executor, name, steps] {
            m_ran.push_back(name);
            if (steps > 1)
                Steps(executor, name, steps - 1);
        });
    }

    asio::io_context m_context;
    NetworkTurns m_turns{m_context};
    std::vector<std::string> m_ran;
};

TEST_F(NetworkTurnsTest, AnotherNetworksStepWaitsForOneStepOfAFloodingNetworkNotForAllItHasReady) {
    // 64 connections from one /24, each with a handshake of three steps, are under way when an honest one comes.
    constexpr int kFlood = 64;
    for (int connection = 0; connection < kFlood; ++connection)
        Steps(For(m_turns, fmt::format("10.1.2.{}", connection + 1)), fmt::format("flood {}", connection), 3);
    ASSERT_EQ(m_context.run_one(), 1U);
    Steps(For(m_turns, "10.9.9.1"), "honest", 1);

    for (int step = 0; step < 3 * kFlood && std::ranges::count(m_ran, "honest") == 0; ++step)
        m_context.run_one();
    ASSERT_EQ(std::ranges::count(m_ran, "honest"), 1);
    EXPECT_LE(std::ranges::find(m_ran, "honest") - m_ran.begin(), 2) << "flood steps that ran before the honest one";

    // The flood's own work is all done, in the order it came.
    m_context.run();
    ASSERT_EQ(m_ran.size(), 3U * kFlood + 1);
    std::erase(m_ran, "honest");
    for (int connection = 0; connection < kFlood; ++connection)
        EXPECT_EQ(m_ran[connection], fmt::format("flood {}", connection));
}

TEST_F(NetworkTurnsTest, ANetworksHandlersRunOneAtATimeOnManyThreadsAndAStepThatThrowsHandsTheTurnOn) {
    constexpr int kSteps = 2000;
    const NetworkExecutor network = For(m_turns, "10.1.2.3");
    std::atomic<int> running = 0;
    std::atomic<int> overlaps = 0;
    std::atomic<int> done = 0;
    for (int step = 0; step < kSteps; ++step) {
        // Also from other addresses of the network, and beside steps of other networks.
        asio::post(step % 2 == 0 ? network : For(m_turns, fmt::format("10.1.2.{}", step % 250 + 1)), [&, step] {
            if (running.fetch_add(1) != 0)
                overlaps.fetch_add(1);
            std::this_thread::yield();
            running.fetch_sub(1);
            done.fetch_add(1);
            if (step % 100 == 0)
                throw std::runtime_error("a failed step");
        });
        asio::post(For(m_turns, fmt::format("10.1.{}.3", step % 7 + 3)), [] { std::this_thread::yield(); });
    }
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([this] {
            for (;;) {
                try {
                    m_context.run();
                    return;
                } catch (const std::runtime_error&) {
                }
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(done, kSteps);
    EXPECT_EQ(overlaps, 0);
}

TEST_F(NetworkTurnsTest, ANetworkWithManyHandlersWaitingIsBehindUntilItHasCaughtUpAndNoOtherIs) {
    // Connections from one /24 whose handshakes came faster than its one thread at a time can do them.
    int steps = 0;
    while (!For(m_turns, "10.1.2.3").IsBehind() && steps < 100'000) {
        Steps(For(m_turns, fmt::format("10.1.2.{}", steps % 250 + 1)), "flood", 1);
        ++steps;
    }
    ASSERT_LT(steps, 100'000) << "a network is never behind, however many handlers wait";
    EXPECT_GE(steps, 16) << "a few connections at once must not put a network behind";
    EXPECT_TRUE(For(m_turns, "10.1.2.200").IsBehind());
    Steps(For(m_turns, "10.9.9.1"), "honest", 3);
    EXPECT_FALSE(For(m_turns, "10.9.9.1").IsBehind());

    // A step off the front of the queue puts it back in time.
    m_context.run_one();
    m_context.run_one();
    EXPECT_FALSE(For(m_turns, "10.1.2.3").IsBehind());
    m_context.run();
    EXPECT_EQ(std::ranges::count(m_ran, "flood"), steps);
}

TEST(NetworkTurns, WhatWaitsForATurnIsFreedWithTheTurnsEvenWhenItHoldsItsExecutor) {
    std::weak_ptr<int> held;
    {
        asio::io_context context;
        NetworkTurns turns(context);
        const NetworkExecutor executor = For(turns, "10.1.2.3");
        auto token = std::make_shared<int>(0);
        held = token;
        asio::post(executor, [executor, token = std::move(token)] {});
    }
    EXPECT_TRUE(held.expired());
}

} // namespace
