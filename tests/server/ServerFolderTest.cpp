#include "server/ServerFolder.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <functional>
#include <map>

#include "ServerProcess.h"
#include "engine/core/Files.h"
#include "server/web/SqlDatabase.h"
#include "server/web/WebStore.h"
#include "support/EngineTest.h"

namespace {

using ServerFolderTest = EngineTest;

/// A server that prepares the folder in a process of its own once `go` is readable, and writes to `keys` the request
/// key that it would use.
pid_t PrepareInAnotherProcess(const std::string& folder, int go, int keys) {
    const pid_t server = fork();
    if (server != 0)
        return server;
    char byte = 0;
    std::string key = "none";
    if (read(go, &byte, 1) == 1) {
        try {
            key = ServerFolder(folder, "127.0.0.1").WebSettings("127.0.0.1", 0).keys.requestKey;
        } catch (const std::exception&) {
        }
    }
    key += '\n';
    _exit(write(keys, key.data(), key.size()) == static_cast<ssize_t>(key.size()) ? 0 : 1);
}

TEST_F(ServerFolderTest, ServersThatStartAtOnceOnANewFolderAgreeOnWhatTheyMake) {
    int otherKeys = 0;
    int unusable = 0;
    for (int start = 0; start < 20; ++start) {
        const std::string folder = fmt::format("{}/server{}", TempFolder(), start);
        int go[2];
        int keys[2];
        ASSERT_TRUE(pipe(go) == 0 && pipe(keys) == 0);
        const std::array servers = {PrepareInAnotherProcess(folder, go[0], keys[1]),
                                    PrepareInAnotherProcess(folder, go[0], keys[1])};
        close(keys[1]);
        ASSERT_EQ(write(go[1], "gg", 2), 2);
        for (const pid_t server : servers)
            waitpid(server, nullptr, 0);
        std::string used(256, '\0');
        used.resize(std::max<ssize_t>(read(keys[0], used.data(), used.size()), 0));
        for (const int end : {go[0], go[1], keys[0]})
            close(end);

        const Json kept = Json::Parse(Files::Read(folder + "/keys.json").value_or("{}"));
        const std::string key = kept.Find("requestKey") ? kept.At("requestKey").AsString() : "";
        otherKeys += used != key + '\n' + key + '\n';
        // Its private key and certificate make a pair.
        try {
            const ServerProcess server(folder);
        } catch (const std::runtime_error&) {
            ++unusable;
        }
    }
    EXPECT_EQ(otherKeys, 0) << "starts where a server used other keys than those kept";
    EXPECT_EQ(unusable, 0) << "starts after which no server can use the folder";
}

TEST_F(ServerFolderTest, AFileOfAnotherKindOrSizeIsToldForWhatItIsAndLeftThere) {
    namespace fs = std::filesystem;
    const std::string folder = TempFolder() + "/server";
    const std::string notRegular = "it is not a regular file";
    const struct {
        const char* kind;
        std::function<void(const std::string&)> make;
        std::string cause;
    } kinds[] = {
        {"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, notRegular},
        {"a device", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }, notRegular},
        {"a folder", [](const std::string& path) { fs::create_directory(path); }, notRegular},
        {"too large",
         [](const std::string& path) { ASSERT_TRUE(Files::WriteAtomically(path, std::string(1 << 20, 'A'))); },
         "File too large"},
    };
    for (const char* file : {"keys.json", "certificate.pem", "private-key.pem", "web.sqlite", "web.sqlite-journal",
                             "web.sqlite-wal", "web.sqlite-shm", "web.sqlite-wal-owner"}) {
        for (const auto& [kind, make, cause] : kinds) {
            // A database has no size that is too large.
            if (std::string_view(file).starts_with("web.sqlite") && cause != notRegular)
                continue;
            fs::remove_all(folder);
            const ServerFolder made(folder, "127.0.0.1");
            const std::string path = folder + "/" + file;
            fs::remove(path);
            make(path);
            const fs::file_type type = fs::symlink_status(path).type();
            EXPECT_THAT([&] { const ServerFolder again(folder, "127.0.0.1"); },
                        testing::ThrowsMessage<std::runtime_error>(
                            testing::HasSubstr(fmt::format("{} cannot be read: {}", path, cause))))
                << file << ", " << kind;
            EXPECT_EQ(fs::symlink_status(path).type(), type) << file << ", " << kind;
        }
    }
}

TEST_F(ServerFolderTest, KeysAreWrittenOnlyIntoTheServersFolderWhereverALinkThereLeads) {
    namespace fs = std::filesystem;
    const std::string folder = TempFolder() + "/server";
    const std::string outside = TempFolder() + "/outside";
    // A link that leads nowhere yet, whose folders a write could make, and one into a folder that is there.
    for (const std::string& leadsTo : {outside + "/made/for/it/keys.json", outside + "/keys.json"}) {
        fs::remove_all(folder);
        fs::remove_all(outside);
        fs::create_directories(folder);
        fs::create_directories(outside);
        fs::create_symlink(leadsTo, folder + "/keys.json");
        EXPECT_THAT([&] { const ServerFolder made(folder, "127.0.0.1"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                        fmt::format("cannot start without writing {}/keys.json: {}", folder,
                                    Files::CauseOf(leadsTo.ends_with("it/keys.json") ? ENOENT : Files::kNotHeld)))))
            << leadsTo;
        EXPECT_TRUE(fs::is_empty(outside)) << leadsTo;
        EXPECT_TRUE(fs::is_symlink(folder + "/keys.json")) << leadsTo;
        TakeErrors();
    }
    // Once the link is gone, the keys are made in the folder itself.
    fs::remove(folder + "/keys.json");
    const ServerFolder made(folder, "127.0.0.1");
    EXPECT_TRUE(fs::is_regular_file(folder + "/keys.json"));
}

TEST_F(ServerFolderTest, ADatabaseFileThatIsALinkLeadingOutStopsTheServer) {
    namespace fs = std::filesystem;
    const std::string folder = TempFolder() + "/server";
    const std::string outside = TempFolder() + "/outside";
    for (const char* file : {"web.sqlite", "web.sqlite-journal", "web.sqlite-wal", "web.sqlite-shm"}) {
        // Where the database would be made, and where there is one already.
        for (const bool isThere : {false, true}) {
            fs::remove_all(folder);
            fs::remove_all(outside);
            { const ServerFolder made(folder, "127.0.0.1"); }
            fs::create_directories(outside);
            if (isThere) {
                ASSERT_TRUE(Files::WriteAtomically(outside + "/" + file, ""));
            }
            fs::create_symlink(outside + "/" + file, folder + "/" + file);
            EXPECT_THAT([&] { const ServerFolder again(folder, "127.0.0.1"); },
                        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                            fmt::format("{}/{} cannot be used: {}", folder, file, Files::CauseOf(Files::kNotHeld)))))
                << file << (isThere ? ", there" : "");
        }
    }
    // A link that leads to a file in the folder itself is followed as ever.
    fs::remove_all(folder);
    { const ServerFolder made(folder, "127.0.0.1"); }
    fs::create_symlink("scores.sqlite", folder + "/web.sqlite");
    EXPECT_NO_THROW(const ServerFolder again(folder, "127.0.0.1"));
}

TEST_F(ServerFolderTest, TheDatabaseIsKeptOnlyInTheServersFolderWhereverALinkThereLeads) {
    namespace fs = std::filesystem;
    const std::string folder = TempFolder() + "/server";
    const std::string outside = TempFolder() + "/outside";
    for (const char* file :
         {"web.sqlite", "web.sqlite-journal", "web.sqlite-wal", "web.sqlite-shm", "web.sqlite-wal-owner"}) {
        fs::remove_all(folder);
        fs::remove_all(outside);
        fs::create_directories(outside);
        { const ServerFolder made(folder, "127.0.0.1"); }
        ASSERT_TRUE(Files::WriteAtomically(outside + "/kept", "kept"));
        const std::string path = folder + "/" + file;
        fs::create_symlink(outside + "/kept", path);
        EXPECT_THAT([&] { const ServerFolder again(folder, "127.0.0.1"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                        fmt::format("{} cannot be used: {}", path, Files::CauseOf(Files::kNotHeld)))))
            << file;
        EXPECT_EQ(Files::Read(outside + "/kept").value_or(""), "kept") << file;
        // A link that stays in the folder is its own business.
        fs::remove(path);
        ASSERT_TRUE(Files::WriteAtomically(folder + "/elsewhere", ""));
        fs::create_symlink("elsewhere", path);
        EXPECT_NO_THROW(const ServerFolder again(folder, "127.0.0.1")) << file;
    }
}

TEST_F(ServerFolderTest, AJournalBesideTheFileThatTheDatabaseLinkLeadsToIsCheckedAsTheDatabasesOwn) {
    namespace fs = std::filesystem;
    const std::string folder = TempFolder() + "/server";
    const std::string outside = TempFolder() + "/outside";
    // The store keeps its journals beside the file that a link under the database's name leads to, by that file's name.
    for (const char* suffix : {"-journal", "-wal", "-shm", "-wal-owner"}) {
        fs::remove_all(folder);
        fs::remove_all(outside);
        fs::create_directories(outside);
        { const ServerFolder made(folder, "127.0.0.1"); }
        fs::create_symlink("board.sqlite", folder + "/web.sqlite");
        ASSERT_TRUE(Files::WriteAtomically(outside + "/kept", "kept"));
        const std::string journal = folder + "/board.sqlite" + suffix;
        fs::create_symlink(outside + "/kept", journal);
        EXPECT_THAT([&] { const ServerFolder again(folder, "127.0.0.1"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                        fmt::format("{} cannot be used: {}", journal, Files::CauseOf(Files::kNotHeld)))))
            << suffix;
        EXPECT_EQ(Files::Read(outside + "/kept").value_or(""), "kept") << suffix;
    }
}

// Another server's folder that takes the path as the store opens, with a database or none, with the log that a killed
// server left there for a file replaced since, gets nothing: neither the scores, nor a database made, nor its log set
// aside, nor its owner written. The store does not open, with a line that says so, and the folder held is left as it
// is, its own such log to be set aside by the next server that opens it.
TEST_F(ServerFolderTest, NothingOfTheDatabaseGoesIntoAnotherFolderThatHasTakenTheServersPathAsItOpens) {
    namespace fs = std::filesystem;
    const std::string folder = TempFolder() + "/server";
    const std::string moved = TempFolder() + "/moved";
    using Found = std::map<std::string, std::string>;
    const Found killed = {{"web.sqlite", ""}, {"web.sqlite-wal", "pages"}, {"web.sqlite-wal-owner", "1 2.3"}};
    for (const Found& theirs : {killed, Found{{"web.sqlite", ""}}, Found{}}) {
        fs::remove_all(folder);
        fs::remove_all(moved);
        const ServerFolder held(folder, "127.0.0.1");
        const WebServiceSettings settings = held.WebSettings("127.0.0.1", 0);
        fs::rename(folder, moved);
        fs::create_directories(folder);
        for (const auto& [name, bytes] : theirs) {
            ASSERT_TRUE(Files::WriteAtomically(folder + '/' + name, bytes));
            ASSERT_TRUE(Files::WriteAtomically(moved + '/' + name, bytes));
        }
        const auto everythingIn = [](const std::string& in) {
            Found found;
            for (const auto& entry : fs::directory_iterator(in))
                found[entry.path().filename()] = Files::Read(entry.path()).value_or("unreadable");
            return found;
        };
        const Found ours = everythingIn(moved);
        EXPECT_THROW(WebStore(settings.databaseFile, {}, settings.databaseFolder), std::runtime_error) << theirs.size();
        EXPECT_EQ(everythingIn(folder), theirs);
        EXPECT_EQ(everythingIn(moved), ours);
        TakeErrors();
    }
}

} // namespace
