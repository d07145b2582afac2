#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "ServerProcess.h"
#include "engine/core/Files.h"
#include "server/web/SqlDatabase.h"
#include "support/EngineTest.h"

using namespace testing;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

using ServerCommandTest = EngineTest;

/// A stop that the server sees ends it within milliseconds; one that it misses waits out the folder's lock (ten
/// seconds) or never ends. The bound leaves a loaded machine all the room that it may need.
constexpr auto kMissedStop = 5s;

/// What zemikon-server prints with those arguments, and its exit status.
std::pair<std::string, int> RunServer(const std::string& arguments) {
    FILE* output = popen((Files::ProgramFolder() + "/zemikon-server " + arguments + " 2>&1").c_str(), "r");
    std::string printed;
    char buffer[4096];
    for (std::size_t read = 0; (read = std::fread(buffer, 1, sizeof buffer, output)) > 0;)
        printed.append(buffer, read);
    const int status = pclose(output);
    return {printed, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

/// Whether the server has the file or folder open; before it runs the server's program, the process has the test's
/// files.
bool HasOpen(pid_t process, const std::string& path) {
    std::error_code gone;
    if (fs::read_symlink(fmt::format("/proc/{}/exe", process), gone).filename() != "zemikon-server")
        return false;
    for (const auto& file : fs::directory_iterator(fmt::format("/proc/{}/fd", process), gone))
        if (fs::read_symlink(file, gone) == fs::canonical(path))
            return true;
    return false;
}

/// The files that a server keeps, and no draft of one.
std::vector<std::string> Strangers(const std::string& folder) {
    const std::set<std::string> kept = {
        "keys.json",      "certificate.pem",      "private-key.pem", "versions.xml",        "web.sqlite",
        "web.sqlite-wal", "web.sqlite-wal-owner", "web.sqlite-shm",  "client-settings.json"};
    std::vector<std::string> strangers;
    for (const auto& file : fs::directory_iterator(folder))
        if (!kept.contains(file.path().filename()))
            strangers.push_back(file.path().filename());
    return strangers;
}

TEST_F(ServerCommandTest, AStopSignalEndsItAtAnyStageAndLeavesItsFolderWhole) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        const std::string folder = fmt::format("{}/server{}", TempFolder(), signal);
        const auto stop = [&](ServerProcess& server, const char* stage) {
            const Clock::time_point start = Clock::now();
            const int status = server.Stop(signal);
            EXPECT_LT(Clock::now() - start, kMissedStop) << stage << ", signal " << signal;
            return status;
        };

        // While another server makes the folder, which takes it for as long as it likes here.
        fs::create_directories(folder);
        const int maker = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_EQ(flock(maker, LOCK_EX), 0);
        {
            ServerProcess waiting(folder, ServerProcess::Starting{});
            EXPECT_TRUE(AwaitReal([&] { return HasOpen(waiting.Id(), folder); }));
            EXPECT_EQ(stop(waiting, "waiting for the folder"), 0);
        }
        close(maker);
        EXPECT_TRUE(fs::is_empty(folder));

        // Wherever the first start is when the signal comes; one that comes before the server takes the signals kills
        // it, which is as good.
        for (const auto delay : {0ms, 1ms, 2ms, 5ms, 10ms, 20ms, 50ms, 100ms}) {
            fs::remove_all(folder);
            ServerProcess starting(folder, ServerProcess::Starting{});
            std::this_thread::sleep_for(delay);
            EXPECT_THAT(stop(starting, "starting"), AnyOf(0, -1)) << delay.count() << " ms";
            if (fs::exists(folder)) {
                EXPECT_THAT(Strangers(folder), IsEmpty()) << delay.count() << " ms";
            }
            ServerProcess again(folder);
        }

        ServerProcess running(folder);
        EXPECT_EQ(stop(running, "running"), 0);
        EXPECT_THAT(Strangers(folder), IsEmpty());
    }
}

TEST_F(ServerCommandTest, AStopEndsItWhileItWaitsForTheDatabaseThatAnotherProcessHolds) {
    const std::string folder = TempFolder() + "/server";
    ServerProcess(folder).Stop(SIGTERM);
    SqlDatabase holder(folder + "/web.sqlite");
    holder.RunScript("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; INSERT INTO devices VALUES ('holder');");

    ServerProcess waiting(folder, ServerProcess::Starting{});
    ASSERT_TRUE(AwaitReal([&] { return HasOpen(waiting.Id(), folder + "/web.sqlite"); }));
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(waiting.Stop(SIGTERM), 0);
    // A stop that it misses waits out the two seconds that the database is waited for.
    EXPECT_LT(Clock::now() - start, 1500ms);
    EXPECT_THAT(Strangers(folder), IsEmpty());
}

TEST_F(ServerCommandTest, ASignalThatItWasStartedIgnoringStaysIgnored) {
    // As a shell starts a job in the background, and nohup a command.
    for (const int signal : {SIGINT, SIGHUP}) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        struct sigaction before {};
        sigaction(signal, &ignore, &before);
        ServerProcess running(TempFolder() + "/server");
        sigaction(signal, &before, nullptr);

        kill(running.Id(), signal);
        std::this_thread::sleep_for(500ms);
        EXPECT_TRUE(running.IsRunning()) << "signal " << signal;
        EXPECT_EQ(running.Stop(SIGTERM), 0) << "signal " << signal;
    }
}

TEST_F(ServerCommandTest, AnAddressThatCannotBeListenedOnIsToldForWhatItIs) {
    const ServerProcess listening(TempFolder() + "/first");
    const struct {
        std::string arguments;
        std::string told;
    } cases[] = {
        {"--address 999.1.1.1", "999.1.1.1 cannot be listened on: it is no IPv4 or IPv6 address"},
        {"--address localhost", "localhost cannot be listened on: it is no IPv4 or IPv6 address"},
        {fmt::format("--web-port {}", listening.WebPort()), "Is another server running?"},
    };
    for (const auto& [arguments, told] : cases) {
        const std::string folder = TempFolder() + "/second";
        const auto [printed, status] = RunServer(fmt::format("--data-dir {} --match-port 0 {}", folder, arguments));
        EXPECT_THAT(printed, HasSubstr(told)) << arguments;
        EXPECT_NE(status, 0) << arguments;
        if (told != "Is another server running?") {
            EXPECT_THAT(printed, Not(HasSubstr("Is another server running?"))) << arguments;
        }
    }
}

} // namespace
