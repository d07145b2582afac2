// What the web service holds, and at what memory, while clients trickle their TLS handshakes a byte every half second
// and connect again whenever they are cut off; and how long an honest leaderboard request takes meanwhile. With
// requestsToo, every other client completes its handshake and trickles its request instead, which costs the server
// more. From as many addresses as clients, each holding one, they outnumber the places, and every newcomer takes that
// of the oldest connection.

#include <unistd.h>

#include <filesystem>
#include <thread>

#include <benchmark/benchmark.h>

#include "ServerProcess.h"
#include "Tricklers.h"
#include "WebClient.h"
#include "engine/core/Files.h"
#include "server/ServerFolder.h"
#include "server/relay/MatchRelay.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Long enough for every client to have connected, and short of the service's deadline of ten seconds.
constexpr auto kSettleTime = 3s;
constexpr auto kBetweenRequests = 400ms;

/// The server's figures, from the system's view of its process.
class ServerFigures {
public:
    explicit ServerFigures(pid_t process) : m_process(process) {}

    /// "VmRSS" for the resident memory now, "VmHWM" for its peak.
    double MiB(std::string_view field) const {
        const std::string status = Files::Read(fmt::format("/proc/{}/status", m_process)).value_or("");
        const std::size_t at = status.find(fmt::format("{}:", field));
        return at == std::string::npos ? 0.0 : std::stod(status.substr(at + field.size() + 1)) / 1024.0;
    }

    /// Its sockets and other files.
    long OpenFiles() const {
        const fs::path folder = fmt::format("/proc/{}/fd", m_process);
        return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
    }

private:
    pid_t m_process;
};

/// Each iteration is one honest request, a moment after the last, so that they span the clients' first connections,
/// their cut at the deadline and their return.
void WebFlood(benchmark::State& state) {
    AllowManySockets();
    const fs::path folder = fs::temp_directory_path() / fmt::format("zemikon-web-flood-{}", getpid());
    // The server keeps the keys and the certificate that it finds.
    const WebServiceSettings settings = ServerFolder(folder, "127.0.0.1").WebSettings("127.0.0.1", 0);
    {
        ServerProcess server(folder);
        const ServerFigures figures(server.Id());
        const long ownFiles = figures.OpenFiles();
        const double idleMiB = figures.MiB("VmRSS");
        const Tricklers tricklers({.count = static_cast<int>(state.range(0)),
                                   .firstAddress = "127.0.1.0",
                                   .addresses = static_cast<int>(state.range(1)),
                                   .port = server.WebPort(),
                                   .pause = 500ms,
                                   .isRequestStageToo = state.range(2) != 0});
        std::this_thread::sleep_for(kSettleTime);
        const long held = figures.OpenFiles() - ownFiles;
        const double heldMiB = figures.MiB("VmRSS");

        Clock::duration slowest{};
        int failed = 0;
        for (auto _ : state) {
            const std::optional<Clock::duration> took = WebClient::AskLeaderboard(
                settings, server.WebPort(), WebClient::LeaderboardText(settings.keys, "HONEST", "score"));
            failed += !took;
            slowest = std::max(slowest, took.value_or(10s));
            state.SetIterationTime(std::chrono::duration<double>(took.value_or(10s)).count());
            std::this_thread::sleep_for(kBetweenRequests);
        }
        state.counters["held"] = static_cast<double>(held);
        state.counters["rssMiB"] = heldMiB;
        state.counters["KiBEach"] = held > 0 ? (heldMiB - idleMiB) * 1024.0 / static_cast<double>(held) : 0.0;
        state.counters["peakMiB"] = figures.MiB("VmHWM");
        state.counters["slowestMs"] = std::chrono::duration<double, std::milli>(slowest).count();
        state.counters["failed"] = failed;
    }
    fs::remove_all(folder);
}
BENCHMARK(WebFlood)
    ->ArgNames({"clients", "addresses", "requestsToo"})
    ->Args({256, 32, 0})
    ->Args({8192, 1024, 0})
    ->Args({8192, 1024, 1})
    ->Args({8192, 8192, 0})
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
