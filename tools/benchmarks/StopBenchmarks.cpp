// How long a stop takes: the server's, from the signal to its end, and the web store's thread in the middle of a batch
// of slow jobs, each as long as a count over a large table, from the stop asked to the thread's end.

#include <csignal>
#include <filesystem>
#include <future>
#include <thread>

#include <benchmark/benchmark.h>

#include "ServerProcess.h"
#include "server/web/StoreQueue.h"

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
