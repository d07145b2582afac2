// How long a stop takes: the server's, from the signal to its end, idle and under a flood of device counts over a large
// table of devices; and the web store's thread in the middle of a batch of slow jobs, each as long as a count over a
// large table, from the stop asked to the thread's end.

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <future>
#include <thread>

#include <benchmark/benchmark.h>

#include "ServerProcess.h"
#include "WebClient.h"
#include "common/WebPaths.h"
#include "server/ServerFolder.h"
#include "server/relay/MatchRelay.h"
#include "server/web/SqlDatabase.h"
#include "server/web/StoreQueue.h"
#include "server/web/WebStore.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

fs::path MadeFolder(const char* name) {
    const fs::path folder = fs::temp_directory_path() / fmt::format("zemikon-{}-{}", name, getpid());
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void ServerStop(benchmark::State& state) {
    const int signal = static_cast<int>(state.range(0));
    const fs::path folder = MadeFolder("server-stop");
    for (auto _ : state) {
        ServerProcess server(folder.string());
        const Clock::time_point start = Clock::now();
        server.Stop(signal);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    fs::remove_all(folder);
}
BENCHMARK(ServerStop)
    ->ArgName("signal")
    ->Arg(SIGTERM)
    ->Arg(SIGINT)
    ->Arg(SIGHUP)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// Each of 40 addresses of one /24 network asks the device count on 8 connections at once, again as soon as it is
/// answered, each connection for a device of its own.
constexpr int kFloodAddresses = 40;
constexpr int kFloodConnections = 8;
constexpr int kFloodNiceness = 19;

class DeviceCountFlood {
public:
    DeviceCountFlood(const WebServiceSettings& settings, int port) {
        for (int client = 0; client < kFloodAddresses * kFloodConnections; ++client)
            m_threads.emplace_back([&settings, port, client, this] {
                // The server would be on a machine of its own: here it must not wait for the flood's share of this one.
                setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kFloodNiceness);
                const std::string from = fmt::format("127.0.5.{}", 1 + client % kFloodAddresses);
                const std::string device = fmt::format("FLOOD{}", client);
                while (!m_isStopped)
                    if (WebClient::Send(settings, port, WebPaths::kDeviceCount,
                                        WebClient::DeviceCountForm(settings.keys, device), from) == 200)
                        ++m_answered;
            });
    }
    ~DeviceCountFlood() {
        m_isStopped = true;
        for (std::thread& thread : m_threads)
            thread.join();
    }

    int Answered() const { return m_answered; }

private:
    std::atomic<bool> m_isStopped = false;
    std::atomic<int> m_answered = 0;
    std::vector<std::thread> m_threads;
};

void ServerStopInADeviceCountFlood(benchmark::State& state) {
    AllowManySockets();
    const fs::path folder = MadeFolder("server-stop-flood");
    const WebServiceSettings settings = ServerFolder(folder.string(), "127.0.0.1").WebSettings("127.0.0.1", 0);
    WebStore(settings.databaseFile);
    SqlDatabase(settings.databaseFile)
        .RunScript(fmt::format("INSERT INTO devices WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                               "WHERE i < {}) SELECT 'DEVICE' || i FROM n",
                               state.range(0))
                       .c_str());
    int answered = 0;
    for (auto _ : state) {
        ServerProcess server(folder.string());
        {
            const DeviceCountFlood flood(settings, server.WebPort());
            std::this_thread::sleep_for(2s);
            answered += flood.Answered();
            const Clock::time_point start = Clock::now();
            server.Stop(SIGTERM);
            state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        }
    }
    state.counters["answered in 2 s"] = static_cast<double>(answered) / static_cast<double>(state.iterations());
    fs::remove_all(folder);
}
BENCHMARK(ServerStopInADeviceCountFlood)
    ->ArgName("devices")
    ->Arg(1'000'000)
    ->Arg(5'000'000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void StoreStopInABatch(benchmark::State& state) {
    const auto jobTime = std::chrono::milliseconds(state.range(0));
    const fs::path folder = MadeFolder("store-stop");
    for (auto _ : state) {
        auto queue = std::make_unique<StoreQueue>((folder / "web.sqlite").string(), StoreQueue::kMostInBatch + 1);
        // Held on a first job, so that the slow ones all go into the next batch.
        std::promise<void> release;
        std::promise<void> isHeld;
        queue->Submit(
            StoreQueue::Access::Writes, Clock::now() + 1h,
            [&, released = release.get_future().share()](WebStore&) {
                isHeld.set_value();
                released.wait();
                return WebReply{};
            },
            [](const WebReply&) {});
        isHeld.get_future().wait();
        std::promise<void> isStarted;
        for (std::size_t job = 0; job < StoreQueue::kMostInBatch; ++job)
            queue->Submit(
                StoreQueue::Access::Writes, Clock::now() + 1h,
                [&, job](WebStore&) {
                    if (job == 0)
                        isStarted.set_value();
                    std::this_thread::sleep_for(jobTime);
                    return WebReply{};
                },
                [](const WebReply&) {});
        release.set_value();
        isStarted.get_future().wait();
        const Clock::time_point start = Clock::now();
        queue.reset();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    fs::remove_all(folder);
}
BENCHMARK(StoreStopInABatch)
    ->ArgName("job_ms")
    ->Arg(20)
    ->Arg(40)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
