// The career board that a million players would leave, 3 million rows: what a read costs at its top, middle and
// bottom, and how long an honest read at the bottom and an honest post take while 128 clients from 16 addresses read
// at the bottom and 512 from 512 addresses post new devices, as fast as they are answered; those addresses packed into
// three /24 networks, or each in a /24 of its own. And the same honest requests beside 5 million counted devices, while
// the device-count, e-mail or push requests flood from one /24 or from 16.

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "ServerProcess.h"
#include "WebClient.h"
#include "common/Encription.h"
#include "common/WebPaths.h"
#include "engine/core/Files.h"
#include "server/ServerFolder.h"
#include "server/relay/MatchRelay.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::int64_t kRows = 3'000'000;
constexpr int kBottomReaders = 128;
constexpr int kPosters = 512;
constexpr int kFloodNiceness = 19;
constexpr std::int64_t kDevices = 5'000'000;
constexpr int kFloodAddresses = 40;
constexpr int kClientsPerAddress = 8;

/// Made once and kept beside the programs, since building it takes a while. The players at the bottom, "LOW0" to
/// "LOW127" and "HONEST", share the lowest score; the rest have scores from 2 up.
std::string BoardFile() {
    const std::string path = Files::ProgramFolder() + "/../cache/web-board-3m.sqlite";
    if (Files::Exists(path))
        return path;
    fs::create_directories(fs::path(path).parent_path());
    const std::string building = path + ".building";
    fs::remove(building);
    WebStore{building};
    {
        SqlDatabase database(building);
        database.InTransaction([&] {
            database.Run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)
                        INSERT INTO scores (board, device, score, name, date, rider)
                        SELECT 'career', printf('%032x', i), (i * 7919) % 2000003 + 2, 'P' || i, '1/2/2026', '' FROM n)",
                         {kRows - kBottomReaders - 1});
            const auto addBottom = [&](const std::string& name) {
                database.Run("INSERT INTO scores (board, device, score, name, date, rider) VALUES "
                             "('career', ?, 1, ?, '1/2/2026', '')",
                             {Encription::Md5Sum(name), name});
            };
            for (int reader = 0; reader < kBottomReaders; ++reader)
                addBottom(fmt::format("LOW{}", reader));
            addBottom("HONEST");
        });
        database.RunScript("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    fs::rename(building, path);
    return path;
}

/// Copies a database for a server to run on, and returns once the copy is on the disk. Otherwise the server's first
/// checkpoint, which syncs the file, waits until the whole copy is written, most of a second for 900 MB, and every
/// request with it.
void CopyDatabase(const std::string& from, const std::string& to) {
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    const int copy = open(to.c_str(), O_RDONLY | O_CLOEXEC);
    const bool isSynced = copy >= 0 && fsync(copy) == 0;
    if (copy >= 0)
        close(copy);
    if (!isSynced)
        throw std::runtime_error("Cannot sync the copy " + to);
}

/// The device of the row at that place of the career board, from 0.
std::string DeviceAt(SqlDatabase& database, std::int64_t place) {
    std::string device;
    database.Run("SELECT device FROM scores WHERE board = 'career' ORDER BY score DESC, id LIMIT 1 OFFSET ?", {place},
                 [&](const SqlDatabase::Row& row) { device = row.Text(0); });
    return device;
}

/// One read of the career board by the player at the top, in the middle or at the bottom, in the store itself.
void BoardRead(benchmark::State& state) {
    static const std::string file = BoardFile();
    static WebStore store(file);
    // Once, before any read is timed, as the service reads it at its start.
    static const bool isOrderRead = store.ReadOrder();
    if (!isOrderRead)
        state.SkipWithError("the boards' order could not be read");
    SqlDatabase database(file);
    LeaderboardRequest request{.board = BoardKind::Career};
    request.deviceId = DeviceAt(database, state.range(0) * (kRows - 1) / 2);
    std::int64_t rank = 0;
    for (auto _ : state)
        rank = store.ReadBoard(request).rank;
    state.counters["rank"] = static_cast<double>(rank);
}
BENCHMARK(BoardRead)->ArgName("half")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

/// A request's path and form.
struct Request {
    const char* path;
    std::string form;
};

/// Clients that each ask again as soon as they are answered, from loopback addresses taken in turn, `step` apart, from
/// construction until destruction. Counts their replies by status.
class Flood {
public:
    using Make = std::function<Request(int client, int turn)>;

    Flood(const WebServiceSettings& settings, int port, int count, const std::string& firstAddress, int addresses,
          std::uint32_t step, const Make& make) {
        in_addr first{};
        inet_pton(AF_INET, firstAddress.c_str(), &first);
        for (int client = 0; client < count; ++client) {
            const in_addr from{htonl(ntohl(first.s_addr) + step * static_cast<std::uint32_t>(client % addresses))};
            char address[INET_ADDRSTRLEN];
            inet_ntop(AF_INET, &from, address, sizeof address);
            m_threads.emplace_back([=, this, address = std::string(address)] {
                // The honest client and the server would be on machines of their own: here they must not wait for
                // the flood's share of this one.
                setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kFloodNiceness);
                for (int turn = 0; !m_isStopped; ++turn) {
                    const Request request = make(client, turn);
                    const long status = WebClient::Send(settings, port, request.path, request.form, address);
                    const std::scoped_lock lock(m_mutex);
                    ++m_statuses[status];
                }
            });
        }
    }
    ~Flood() {
        m_isStopped = true;
        for (std::thread& thread : m_threads)
            thread.join();
    }

    std::map<long, int> Statuses() {
        const std::scoped_lock lock(m_mutex);
        return m_statuses;
    }

private:
    std::atomic<bool> m_isStopped = false;
    std::mutex m_mutex;
    std::map<long, int> m_statuses;
    std::vector<std::thread> m_threads;
};

Request BoardRequest(const WebKeys& keys, const std::string& text) {
    return {WebPaths::kLeaderboard, WebClient::LeaderboardForm(keys, text)};
}

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

/// Of the honest requests of one kind: in all, and by stage, where the time went: waiting for the server to take the
/// connection, for the handshake, for the reply once the request was sent, and for the rest of the reply.
class Timings {
public:
    void Add(const std::optional<Clock::duration>& took, const WebClient::Outcome& outcome) {
        m_failed += !took;
        const Clock::duration total = took.value_or(10s);
        const Stages stages = {outcome.connected, outcome.handshaken - outcome.connected,
                               outcome.answering - outcome.handshaken, total - outcome.answering};
        for (std::size_t stage = 0; stage < stages.size(); ++stage)
            m_stages[stage] += stages[stage];
        m_total += total;
        if (total >= m_slowest) {
            m_slowest = total;
            m_slowestStages = stages;
        }
        ++m_count;
    }

    void Report(benchmark::State& state, const std::string& kind) const {
        static constexpr const char* kStages[] = {"Accept", "Handshake", "Answer", "Rest"};
        state.counters[kind + "Ms"] = Milliseconds(m_total) / m_count;
        state.counters[kind + "SlowestMs"] = Milliseconds(m_slowest);
        state.counters[kind + "Failed"] = m_failed;
        for (std::size_t stage = 0; stage < m_stages.size(); ++stage) {
            state.counters[kind + kStages[stage] + "Ms"] = Milliseconds(m_stages[stage]) / m_count;
            state.counters[kind + "Slowest" + kStages[stage] + "Ms"] = Milliseconds(m_slowestStages[stage]);
        }
    }

private:
    using Stages = std::array<Clock::duration, 4>;

    Clock::duration m_total{};
    Clock::duration m_slowest{};
    Stages m_stages{};
    Stages m_slowestStages{};
    int m_failed = 0;
    int m_count = 0;
};

/// Each iteration is an honest read at the bottom of the board and an honest post of a new device, one after the other,
/// each post from an address of its own, as a game posts once a run.
void TimeHonest(benchmark::State& state, const WebServiceSettings& settings, int port) {
    const std::string honestRead = WebClient::LeaderboardText(settings.keys, "HONEST", "career");
    Timings reads;
    Timings posts;
    int honest = 0;
    for (auto _ : state) {
        ++honest;
        WebClient::Outcome readOutcome;
        WebClient::Outcome postOutcome;
        const std::optional<Clock::duration> read =
            WebClient::AskLeaderboard(settings, port, honestRead, "127.0.0.1", &readOutcome);
        const std::optional<Clock::duration> post = WebClient::AskLeaderboard(
            settings, port,
            WebClient::LeaderboardText(settings.keys, fmt::format("HONEST{}", honest), "score", "500#5#5"),
            fmt::format("127.0.0.{}", 10 + honest), &postOutcome);
        reads.Add(read, readOutcome);
        posts.Add(post, postOutcome);
        state.SetIterationTime(std::chrono::duration<double>(read.value_or(10s) + post.value_or(10s)).count());
        std::this_thread::sleep_for(200ms);
    }
    reads.Report(state, "read");
    posts.Report(state, "post");
}

/// The honest read and post while the board is flooded. The flood's addresses share three /24 networks, or with
/// `networks` 1 each has a /24 of its own, 528 in all.
void WebBoardFlood(benchmark::State& state) {
    AllowManySockets();
    const fs::path folder = fs::temp_directory_path() / fmt::format("zemikon-web-board-{}", getpid());
    const WebServiceSettings settings = ServerFolder(folder, "127.0.0.1").WebSettings("127.0.0.1", 0);
    CopyDatabase(BoardFile(), settings.databaseFile);
    {
        ServerProcess server(folder);
        const int port = server.WebPort();
        const std::string honestRead = WebClient::LeaderboardText(settings.keys, "HONEST", "career");
        // Until the server has its board in hand.
        while (!WebClient::AskLeaderboard(settings, port, honestRead))
            std::this_thread::sleep_for(100ms);

        const std::uint32_t step = state.range(0) == 0 ? 1 : 256;
        Flood readers(settings, port, kBottomReaders, "127.0.2.0", 16, step, [&](int client, int) {
            return BoardRequest(settings.keys,
                                WebClient::LeaderboardText(settings.keys, fmt::format("LOW{}", client), "career"));
        });
        Flood posters(settings, port, kPosters, "127.1.0.0", kPosters, step, [&](int client, int turn) {
            return BoardRequest(settings.keys,
                                WebClient::LeaderboardText(settings.keys, fmt::format("F{}T{}", client, turn), "score",
                                                           fmt::format("{}#{}#{}", 100 + turn, turn, 1000 + client)));
        });
        std::this_thread::sleep_for(2s);
        TimeHonest(state, settings, port);
        for (const auto& [status, times] : readers.Statuses())
            state.counters[fmt::format("flood reads {}", status)] = times;
        for (const auto& [status, times] : posters.Statuses())
            state.counters[fmt::format("flood posts {}", status)] = times;
    }
    fs::remove_all(folder);
}
BENCHMARK(WebBoardFlood)
    ->ArgName("networks")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(25)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// The board's file with as many devices counted as a few million players would leave, made once and kept beside it.
std::string DevicesFile() {
    const std::string path = Files::ProgramFolder() + "/../cache/web-board-3m-devices-5m.sqlite";
    if (Files::Exists(path))
        return path;
    const std::string building = path + ".building";
    fs::copy_file(BoardFile(), building, fs::copy_options::overwrite_existing);
    {
        SqlDatabase database(building);
        database.InTransaction([&] {
            database.Run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)
                            INSERT INTO devices SELECT printf('%032x', i) FROM n)",
                         {kDevices});
        });
        database.RunScript("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    fs::rename(building, path);
    return path;
}

/// The honest read and post while 40 addresses, 8 clients each, ask for the device count, or save e-mail addresses or
/// push tokens, or (kind 3) each of them in turn, each time for a new device. Those addresses are in one /24, or spread
/// over 16.
void WebStoreFlood(benchmark::State& state) {
    AllowManySockets();
    const fs::path folder = fs::temp_directory_path() / fmt::format("zemikon-web-store-{}", getpid());
    const WebServiceSettings settings = ServerFolder(folder, "127.0.0.1").WebSettings("127.0.0.1", 0);
    CopyDatabase(DevicesFile(), settings.databaseFile);
    static constexpr const char* kTables[] = {"devices", "emails", "push_tokens"};
    const auto rows = [&] {
        std::int64_t count = 0;
        SqlDatabase database(settings.databaseFile);
        for (std::int64_t table = 0; table < 3; ++table) {
            if (state.range(0) == 3 || state.range(0) == table)
                database.Run(fmt::format("SELECT COUNT(*) FROM {}", kTables[table]).c_str(), {},
                             [&](const SqlDatabase::Row& row) { count += row.Integer(0); });
        }
        return count;
    };
    const std::int64_t rowsBefore = rows();
    {
        ServerProcess server(folder);
        const int port = server.WebPort();
        const std::string honestRead = WebClient::LeaderboardText(settings.keys, "HONEST", "career");
        while (!WebClient::AskLeaderboard(settings, port, honestRead))
            std::this_thread::sleep_for(100ms);

        const auto make = [&, kind = state.range(0)](int network, int client, int turn) -> Request {
            const std::string device = fmt::format("{:032}", (network * 1'000 + client) * 1'000'000 + turn);
            switch (kind == 3 ? turn % 3 : kind) {
            case 0: return {WebPaths::kDeviceCount, WebClient::DeviceCountForm(settings.keys, device)};
            case 1: return {WebPaths::kEmail, WebClient::EmailForm(settings.keys, device)};
            default: return {WebPaths::kPush, WebClient::PushForm(settings.keys, device)};
            }
        };
        const int networks = static_cast<int>(state.range(1));
        const Clock::time_point flooding = Clock::now();
        // Address a of the 40 is in network a % networks.
        std::vector<std::unique_ptr<Flood>> floods;
        for (int network = 0; network < networks; ++network) {
            const int addresses = (kFloodAddresses - network + networks - 1) / networks;
            floods.push_back(std::make_unique<Flood>(settings, port, addresses * kClientsPerAddress,
                                                     fmt::format("127.3.{}.1", network), addresses, 1,
                                                     std::bind_front(make, network)));
        }
        std::this_thread::sleep_for(2s);
        TimeHonest(state, settings, port);
        std::map<long, int> statuses;
        for (const auto& flood : floods)
            for (const auto& [status, times] : flood->Statuses())
                statuses[status] += times;
        for (const auto& [status, times] : statuses)
            state.counters[fmt::format("flood {}", status)] = times;
        const std::chrono::duration<double> flooded = Clock::now() - flooding;
        floods.clear();
        state.counters["flood s"] = flooded.count();
    }
    state.counters["rows added"] = static_cast<double>(rows() - rowsBefore);
    fs::remove_all(folder);
}
BENCHMARK(WebStoreFlood)
    ->ArgNames({"kind", "networks"})
    ->ArgsProduct({{0, 1, 2, 3}, {1, 16}})
    ->Iterations(25)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
