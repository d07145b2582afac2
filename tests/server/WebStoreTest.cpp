/*
 * Runs WebStore and SqlDatabase against real SQLite files and checks ranks, device counts, undone
 * batches, crashes and files replaced while open. Requests built by the fixture go through a
 * WebStore, while separate SqlDatabase connections to the same path play the other program or read
 * what the tables really hold. FillBoard seeds large boards, and forked children stand in for
 * servers that die without closing. Many stores sit in blocks of their own because the test
 * depends on the first being closed before the next opens. The files of a test share one folder,
 * which several tests empty and build again for each round.
 */
#include "server/web/WebStore.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <thread>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/Files.h"

namespace {

namespace fs = std::filesystem;

/// A store in a file of its own, removed after the test.
class WebStoreTest : public testing::Test {
protected:
    // The folder path is a member with an initializer, so it is already set when this body runs.
    // The destructor removes the whole folder, which also takes the logs, links and restored
    // copies that a test leaves beside the database.
    WebStoreTest() { fs::create_directories(m_folder); }
    ~WebStoreTest() override { fs::remove_all(m_folder); }

    std::string File() const { return (m_folder / "web.sqlite").string(); }

    // Builds both kinds of request: a career of 0 gives a read and any other value a post, so
    // Career(7) asks for the place of D7 and Career(7, 1) posts 1 for it. It is static so that
    // lambdas that capture nothing can call it.
    static LeaderboardRequest Career(int device, std::int64_t career = 0) {
        return {.deviceId = fmt::format("D{}", device),
                .playerName = fmt::format("P{}", device),
                .track = "0",
                .career = career,
                .board = BoardKind::Career,
                .isPost = career != 0};
    }

    // The running test's name is part of the path, so tests of this fixture that run at the same
    // time in different processes do not share a database. The name is available here because the
    // fixture is constructed while its test is the current one.
    fs::path m_folder =
        fs::temp_directory_path() /
        fmt::format("zemikon-web-store-{}", testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(WebStoreTest, EveryPlaceIsRankedBestFirstAndEqualScoresByWhenTheyWereReached) {
    // Many equal scores, posted out of order, and devices that better their score or fall short of it.
    constexpr int kDevices = 300;
    // Pairs compare by their first member and then by the second, so an ascending sort of negated
    // scores gives the highest score first and, among equals, the one reached earliest.
    std::vector<std::pair<std::int64_t, int>> expected; // the negated score and the order reached, by device
    {
        WebStore store(File());
        for (int device = 0; device < kDevices; ++device) {
            // 37 and 50 share no factor, so the 300 devices spread evenly over the scores 1 to 50,
            // six devices to each, in a jumbled order. Device 0 posts 1, device 1 posts 38 and
            // device 2 posts 25.
            const std::int64_t score = (device * 37) % 50 + 1;
            store.PostScores(Career(device, score));
            expected.emplace_back(-score, device);
        }
        store.PostScores(Career(5, 1000));
        // A bettered score counts as reached now, so it takes an order number above those of the
        // first round, which end at kDevices - 1.
        expected[5] = {-1000, kDevices};
        // Device 7 already holds (7 * 37) % 50 + 1 = 10, so posting 1 must change nothing, and its
        // entry in the expected list stays as it is.
        store.PostScores(Career(7, 1));
        store.PostScores(Career(8, 1'000'000'000'000));
        expected[8] = {-1'000'000'000'000, kDevices + 1};
    }
    std::vector<std::pair<std::int64_t, int>> order = expected;
    std::ranges::sort(order);

    // Both rounds open the file anew and only read, so the places must come from what the closed
    // store left in the file, and opening it once must not alter what the second opening finds.
    for (int reopened = 0; reopened < 2; ++reopened) {
        WebStore store(File());
        for (int device = 0; device < kDevices; ++device) {
            const auto rank = std::ranges::find(order, expected[device]) - order.begin() + 1;
            ASSERT_EQ(store.ReadBoard(Career(device)).rank, rank) << "device " << device;
        }
        // The device numbered kDevices never posted, since the loop ended one below it. It gets
        // rank 0, which means no place, but still receives the top rows.
        const BoardView top = store.ReadBoard(Career(kDevices));
        EXPECT_EQ(top.rank, 0);
        // This has to be an ASSERT, because the lines below index into the rows.
        ASSERT_EQ(top.rows.size(), WebStore::kBoardRows);
        EXPECT_EQ(top.rows[0].playerName, "P8");
        EXPECT_EQ(top.rows[1].playerName, "P5");
    }
}

TEST_F(WebStoreTest, WhatABatchThatFailsWroteIsNeitherStoredNorRanked) {
    WebStore store(File());
    store.PostScores(Career(1, 10));
    store.PostScores(Career(2, 20));
    EXPECT_THROW(store.InBatch([&] {
        store.PostScores(Career(1, 30));
        store.PostScores(Career(3, 40));
        throw std::runtime_error("the disk is full");
    }),
                 std::runtime_error);
    // The post of 30 would have put D1 first. With it undone D1 is back at 10, behind the 20 of
    // D2, and D3 has no place at all.
    EXPECT_EQ(store.ReadBoard(Career(1)).rank, 2);
    EXPECT_EQ(store.ReadBoard(Career(3)).rank, 0);

    // A part of a batch that fails is undone alone.
    store.InBatch([&] {
        // The inner exception is caught inside the outer batch, so the outer one goes on and
        // commits. Only the inner post of D3 may vanish.
        EXPECT_THROW(store.InBatch([&] {
            store.PostScores(Career(3, 40));
            throw std::runtime_error("a statement failed");
        }),
                     std::runtime_error);
        store.PostScores(Career(4, 5));
    });
    EXPECT_EQ(store.ReadBoard(Career(3)).rank, 0);
    // The scores left are 20, 10 and 5, so D4 comes third.
    EXPECT_EQ(store.ReadBoard(Career(4)).rank, 3);
    // A second store reads the file while the first is still open, which shows that the outer
    // batch reached the database and not just the order held by the first store.
    EXPECT_EQ(WebStore(File()).ReadBoard(Career(4)).rank, 3);
}

TEST_F(WebStoreTest, WhatRunsAfterTheDatabaseUndidAWholeBatchIsNotKeptOnItsOwn) {
    // A full disk, as the database's largest size allowed makes one.
    SqlDatabase database(File());
    database.RunScript("PRAGMA journal_mode = WAL; CREATE TABLE t (x)");
    std::string pages;
    database.Run("PRAGMA page_count", {}, [&](const SqlDatabase::Row& row) { pages = row.Text(0); });
    bool isLaterRun = false;
    EXPECT_THROW(database.InTransaction([&] {
        database.Run("INSERT INTO t VALUES ('before')", {});
        // With the limit at the present page count the file cannot grow. The short row before this
        // fits into a page that is there already, while the blob of 65536 bytes below needs new
        // ones and fails.
        database.Run(fmt::format("PRAGMA max_page_count = {}", pages).c_str(), {});
        // As the store's queue runs each request of a batch, where one that fails fails alone.
        EXPECT_ANY_THROW(
            database.InTransaction([&] { database.Run("INSERT INTO t VALUES (randomblob(1 << 16))", {}); }));
        // Room is given back so that the next insert could succeed if it ran. Its absence then
        // shows that it was refused because the whole transaction was gone, not because the disk
        // was still full.
        database.Run("PRAGMA max_page_count = 1000000", {});
        database.InTransaction([&] {
            database.Run("INSERT INTO t VALUES ('after')", {});
            isLaterRun = true;
        });
    }),
                 std::runtime_error);
    EXPECT_FALSE(isLaterRun);
    // The row 'before' must be gone too: SQLite may roll back the entire transaction when the
    // database is full, not just the statement that failed.
    database.Run("SELECT COUNT(*) FROM t", {}, [](const SqlDatabase::Row& row) { EXPECT_EQ(row.Integer(0), 0); });
}

/// Rows from D1 up, with scores falling from `rows`, written directly.
void FillBoard(const std::string& file, std::int64_t rows) {
    // Opens and closes a store at once so that the tables exist. The braces matter: with
    // parentheses the line would declare a variable called file instead of making a temporary.
    WebStore{file};
    SqlDatabase database(file);
    // Row i gets the score rows + 1 - i, so the place of a device equals its number. With 100 rows
    // D1 has 100 points and place 1, and D100 has 1 point and place 100.
    database.Run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1)
                    INSERT INTO scores (board, device, score, name, date, rider)
                    SELECT 'career', 'D' || i, ?1 + 1 - i, 'P' || i, '1/2/2026', '' FROM n)",
                 {rows});
}

TEST_F(WebStoreTest, ReadingTheOrderStopsWhenToldAndIsWholeWhenReadAgain) {
    constexpr std::int64_t kRows = 200'000;
    FillBoard(File(), kRows);
    WebStore store(File());
    int looks = 0;
    // The callback tells the read to stop at its second look. A count of exactly 2 shows that it
    // was not asked again after that, and the board has to be large enough for a second look to
    // happen.
    EXPECT_FALSE(store.ReadOrder([&] { return ++looks == 2; }));
    EXPECT_EQ(looks, 2);
    EXPECT_TRUE(store.ReadOrder([&] { return false; }));
    // The last and the first place together show that nothing is missing from, or doubled in, the
    // order after the read that was cut short.
    EXPECT_EQ(store.ReadBoard(Career(kRows)).rank, kRows);
    EXPECT_EQ(store.ReadBoard(Career(1)).rank, 1);
}

TEST_F(WebStoreTest, TheDeviceCountIsKeptWithTheDevicesAndCountedOnceInADatabaseThatHadNoCount) {
    // A database from before the count was kept: the devices alone.
    {
        SqlDatabase database(File());
        database.RunScript("CREATE TABLE devices (device TEXT PRIMARY KEY)");
        database.Run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000)
                        INSERT INTO devices SELECT 'D' || i FROM n)",
                     {});
    }
    {
        WebStore store(File());
        // D5 is among the 1000 devices inserted above, so the count stays. A new device raises it
        // once, and the same device again does not.
        EXPECT_EQ(store.CountDevice("D5"), 1000);
        EXPECT_EQ(store.CountDevice("new"), 1001);
        EXPECT_EQ(store.CountDevice("new"), 1001);
        // A device counted in a batch that fails is not kept, and neither is the count.
        EXPECT_THROW(store.InBatch([&] {
            EXPECT_EQ(store.CountDevice("lost"), 1002);
            throw std::runtime_error("the disk is full");
        }),
                     std::runtime_error);
    }
    WebStore store(File());
    // The result tells both halves of the undoing apart: had the device been kept without the
    // count it would be 1001, and had the count been kept without the device it would be 1003.
    EXPECT_EQ(store.CountDevice("lost"), 1002);
    EXPECT_EQ(store.CountDevice("D1000"), 1002);
}

TEST_F(WebStoreTest, DevicesThatAnotherProgramAddedOrRemovedAreCountedAsTheTableStands) {
    WebStore store(File());
    EXPECT_EQ(store.CountDevice("A"), 1);
    {
        // As a release from before the count was kept would add them, or someone removes a device by hand.
        SqlDatabase other(File());
        other.Run("INSERT INTO devices VALUES ('B'), ('C'), ('D')", {});
        other.Run("DELETE FROM devices WHERE device IN ('A', 'B')", {});
    }
    // The table now holds C and D, so E makes three. A was removed by the other connection and
    // therefore counts as new again on the next line.
    EXPECT_EQ(store.CountDevice("E"), 3);
    EXPECT_EQ(store.CountDevice("A"), 4);
    {
        // Ways of writing that fire no trigger for a row that is there already, or undo what the triggers did.
        SqlDatabase other(File());
        other.Run("INSERT OR REPLACE INTO devices VALUES ('A'), ('C'), ('F')", {});
        other.Run("REPLACE INTO devices VALUES ('E')", {});
        other.Run("INSERT OR IGNORE INTO devices VALUES ('D'), ('G')", {});
        other.Run("UPDATE OR REPLACE devices SET device = 'A' WHERE device = 'C'", {});
        EXPECT_THROW(other.InTransaction([&] {
            other.Run("INSERT INTO devices VALUES ('H'), ('I')", {});
            other.Run("DELETE FROM devices WHERE device IN ('A', 'C', 'D')", {});
            throw std::runtime_error("the disk is full");
        }),
                     std::runtime_error);
    }
    EXPECT_EQ(store.CountDevice("A"), 6);
    SqlDatabase(File()).Run("DELETE FROM devices WHERE device <> 'G'", {});
    // G is the one device left, so asking for it adds nothing and J makes two.
    EXPECT_EQ(store.CountDevice("G"), 1);
    EXPECT_EQ(store.CountDevice("J"), 2);
}

TEST_F(WebStoreTest, ADeviceCountThatAnotherProgramLeftUntrueIsMadeTrueAtTheNextStart) {
    // What is done to the table, its triggers or the count, each followed by a device added as before.
    const std::vector<std::string> changes = {
        "DROP TRIGGER device_added",
        "DROP TRIGGER device_removed; DELETE FROM devices WHERE device = 'A'",
        "DROP TRIGGER device_kept; INSERT OR REPLACE INTO devices VALUES ('A')",
        "ALTER TABLE devices RENAME TO devices_before; CREATE TABLE devices (device TEXT PRIMARY KEY)",
        "UPDATE device_count SET devices = 99",
        "INSERT INTO device_count VALUES (5)",
    };
    for (const std::string& change : changes) {
        // Each change starts from a new database, because a dropped trigger or a second count row
        // would carry over into the next round. On the first round there is no file, which
        // fs::remove accepts.
        fs::remove(File());
        {
            WebStore store(File());
            EXPECT_EQ(store.CountDevice("A"), 1);
            EXPECT_EQ(store.CountDevice("B"), 2);
        }
        SqlDatabase other(File());
        other.RunScript(change.c_str());
        other.Run("INSERT INTO devices VALUES ('C') ON CONFLICT DO NOTHING", {});
        std::int64_t devices = 0;
        // The truth is taken from the table itself, since it differs by change: 3 devices where A,
        // B and C are there, 2 where A was deleted, and 1 where the table was swapped for an empty
        // one.
        other.Run("SELECT COUNT(*) FROM devices", {}, [&](const SqlDatabase::Row& row) { devices = row.Integer(0); });
        WebStore store(File());
        EXPECT_EQ(store.CountDevice("C"), devices) << change;
        EXPECT_EQ(store.CountDevice("D"), devices + 1) << change;
        // A device removed behind the store's back must lower the count again, so the opening has
        // to restore the tracking of outside changes and not merely correct the number once.
        SqlDatabase(File()).Run("DELETE FROM devices WHERE device = 'D'", {});
        EXPECT_EQ(store.CountDevice("C"), devices) << change;
    }
}

TEST_F(WebStoreTest, AServerKilledInTheMiddleOfABatchReopensWithTheOrderOfWhatItKept) {
    {
        WebStore store(File());
        store.PostScores(Career(1, 10));
        store.PostScores(Career(2, 20));
    }
    // The first store is closed before the fork, because an SQLite connection must not be carried
    // into a child process.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        WebStore store(File());
        store.InBatch([&] {
            store.PostScores(Career(1, 30));
            store.PostScores(Career(3, 40));
            raise(SIGKILL);
        });
        // Reached only if the kill did not work, and then WIFSIGNALED fails in the parent. _exit
        // skips the destructors, so the child does not remove the folder that the parent still
        // uses.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    WebStore store(File());
    // The kept scores are D2 with 20 and D1 with 10. The later post of 15 by D3 lands between them
    // and moves D1 to third place, which shows that the order can still be added to.
    EXPECT_EQ(store.ReadBoard(Career(2)).rank, 1);
    EXPECT_EQ(store.ReadBoard(Career(1)).rank, 2);
    EXPECT_EQ(store.ReadBoard(Career(3)).rank, 0);
    store.PostScores(Career(3, 15));
    EXPECT_EQ(store.ReadBoard(Career(3)).rank, 2);
    EXPECT_EQ(store.ReadBoard(Career(1)).rank, 3);
}

TEST_F(WebStoreTest, RowsThatAnotherProgramChangedAreRankedAsTheTableStandsNow) {
    FillBoard(File(), 100);
    WebStore store(File());
    EXPECT_EQ(store.ReadBoard(Career(100)).rank, 100);
    SqlDatabase(File()).Run("DELETE FROM scores WHERE score > 50", {});
    // Scores 100 down to 51 are gone, so D51 to D100 remain and D100 is the fiftieth. The post of
    // 1000 by D200 then pushes it to 51, on top of the order read again.
    EXPECT_EQ(store.ReadBoard(Career(100)).rank, 50);
    store.PostScores(Career(200, 1000));
    EXPECT_EQ(store.ReadBoard(Career(100)).rank, 51);
}

TEST_F(WebStoreTest, AStopIsNotKeptWaitingForTheOrderThatAnotherProgramsWriteHasToBeReadAgain) {
    FillBoard(File(), 200'000);
    bool isStopping = false;
    // The callback refers to the local flag, so the test can switch the stop on and off while the
    // store is open.
    WebStore store(File(), [&] { return isStopping; });
    EXPECT_EQ(store.ReadBoard(Career(100)).rank, 100);
    // The write comes from another connection, so the order the store holds no longer matches the
    // table. The next use has to read the 200,000 rows again, and that is the read which the stop
    // interrupts.
    SqlDatabase(File()).Run("DELETE FROM scores WHERE device = 'D1'", {});
    isStopping = true;
    EXPECT_THROW(store.ReadBoard(Career(100)), std::runtime_error);
    EXPECT_THROW(store.PostScores(Career(1, 10)), std::runtime_error);
    isStopping = false;
    EXPECT_EQ(store.ReadBoard(Career(100)).rank, 99) << "the order read next is whole";
}

TEST_F(WebStoreTest, AStoreWhoseFileWasReplacedWritesNothingIntoItAndLeavesTheNewFileWhole) {
    // Where the database's name is a link, what it names is replaced when the link is.
    for (const bool isLink : {false, true}) {
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        if (isLink)
            fs::create_symlink("board.sqlite", File());
        const std::string restored = (m_folder / "restored.sqlite").string();
        FillBoard(restored, 3000);
        {
            WebStore store(File());
            store.PostScores(Career(1, 5000));
            // Renaming over a symbolic link replaces the link itself and not the file it leads to,
            // so in both rounds the store is left with an open file that the name no longer
            // reaches.
            fs::rename(restored, File());
            EXPECT_THROW(store.PostScores(Career(2, 6000)), SqlDatabase::Replaced) << isLink;
        }
        WebStore store(File());
        EXPECT_EQ(store.ReadBoard(Career(1)).rank, 1) << isLink;
        // Had the refused post of 6000 reached the new file, D2 would be first.
        EXPECT_EQ(store.ReadBoard(Career(2)).rank, 2) << isLink;
        EXPECT_EQ(store.ReadBoard(Career(3000)).rank, 3000) << isLink;
        SqlDatabase database(File());
        database.Run("SELECT COUNT(*), SUM(score) FROM scores", {}, [&](const SqlDatabase::Row& row) {
            EXPECT_EQ(row.Integer(0), 3000) << isLink;
            // The scores 3000 down to 1 add up to 4,501,500. The 5000 that D1 posted into the old
            // file would make the sum 2000 higher if it had leaked across.
            EXPECT_EQ(row.Integer(1), 3000 * 3001 / 2) << isLink;
        });
        database.Run("PRAGMA integrity_check", {}, [](const SqlDatabase::Row& row) { EXPECT_EQ(row.Text(0), "ok"); });
    }
}

/// A server that posts `posts` scores into `file`, which `restored` is then renamed over (or over `replaced`, where a
/// link under its name leads), and is killed before it closes.
void KillAfterReplacing(const std::string& file, const std::string& restored, int posts,
                        const std::string& replaced = {}) {
    const pid_t child = fork();
    if (child == 0) {
        // The store is still open when the kill comes, so its log stays on disk beside a database
        // file that it does not belong to. The posted scores start at 5001, above those of the
        // restored boards, so a leak would show in the ranks.
        WebStore store(file);
        for (int device = 1; device <= posts; ++device)
            store.PostScores({.deviceId = fmt::format("D{}", device),
                              .playerName = "P",
                              .track = "0",
                              .career = 5000 + device,
                              .board = BoardKind::Career,
                              .isPost = true});
        fs::rename(restored, replaced.empty() ? file : replaced);
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
}

// A file that cannot be read gives an empty string, so callers that need the file to exist have to
// check that the result is not empty.
std::string Bytes(const std::string& path) {
    return Files::Read(path).value_or("");
}

TEST_F(WebStoreTest, AServerKilledAfterItsFileWasReplacedLeavesNothingOfItsOwnInTheFileThereNext) {
    // The store's logs are named after the file that a link under the database's name leads to.
    for (const std::string_view leadsTo : {"", "board.sqlite"}) {
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        if (!leadsTo.empty())
            fs::create_symlink(leadsTo, File());
        // The path of the file that is really opened: the rename has to hit this one, so that the
        // link stays in place, and the log set aside is looked for under its name.
        const std::string file = leadsTo.empty() ? File() : (m_folder / leadsTo).string();
        const std::string restored = (m_folder / "restored.sqlite").string();
        FillBoard(restored, 3000);
        KillAfterReplacing(File(), restored, 200, file);

        WebStore store(File());
        EXPECT_EQ(store.ReadBoard(Career(3000)).rank, 3000) << leadsTo;
        SqlDatabase database(File());
        database.Run("SELECT COUNT(*) FROM scores", {},
                     [&](const SqlDatabase::Row& row) { EXPECT_EQ(row.Integer(0), 3000) << leadsTo; });
        database.Run("PRAGMA integrity_check", {},
                     [&](const SqlDatabase::Row& row) { EXPECT_EQ(row.Text(0), "ok") << leadsTo; });
        EXPECT_TRUE(fs::exists(file + "-wal-of-a-replaced-file")) << "what the old file's log held is kept aside";
        store.PostScores(Career(1, 9000));
        EXPECT_EQ(store.ReadBoard(Career(1)).rank, 1) << leadsTo;
    }
}

TEST_F(WebStoreTest, EveryLogSetAsideIsKeptAndNoneIsWrittenOverAnother) {
    const std::string aside = File() + "-wal-of-a-replaced-file";
    std::vector<std::pair<std::string, std::string>> setAside;
    for (int crash = 1; crash <= 3; ++crash) {
        const std::string restored = (m_folder / "restored.sqlite").string();
        FillBoard(restored, 10);
        // Each crash posts a different number of scores, 100, 200 and 300, so the logs differ and
        // one written over another would be noticed.
        KillAfterReplacing(File(), restored, 100 * crash);
        { WebStore store(File()); }
        // The first log takes the plain name and later ones a number, so the third crash ends with
        // -3. Earlier logs are compared again after each crash.
        const std::string name = crash == 1 ? aside : fmt::format("{}-{}", aside, crash);
        setAside.emplace_back(name, Bytes(name));
        EXPECT_FALSE(setAside.back().second.empty()) << name;
        for (const auto& [path, bytes] : setAside)
            EXPECT_TRUE(Bytes(path) == bytes) << path << " after crash " << crash;
    }
}

TEST_F(WebStoreTest, TheLogsOwnerIsWrittenBesideTheDatabaseWhereverALinkThereLeads) {
    const std::string outside = (m_folder / "outside").string();
    ASSERT_TRUE(Files::WriteAtomically(outside, "kept"));
    fs::create_symlink(outside, File() + "-wal-owner");
    {
        WebStore store(File());
        store.PostScores(Career(1, 10));
    }
    EXPECT_EQ(Bytes(outside), "kept");
    // symlink_status looks at the name itself without following it. The link must have been
    // replaced by a regular file, because writing through it would have changed the file outside.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File() + "-wal-owner")));
}
TEST_F(WebStoreTest, NoWriteGoesIntoAFileThatItsNameNoLongerLeadsTo) {
    struct Change {
        const char* what;
        std::function<void(const fs::path&)> make;   ///< before the store opens `web.sqlite`
        std::function<void(const fs::path&)> change; ///< with `other.sqlite` there to be led to
        bool isReplaced;
    };
    // Removes the name first because create_symlink fails where something exists. fs::remove takes
    // away a link and not its target, and does not mind a missing name.
    const auto link = [](const fs::path& to, const fs::path& name) {
        fs::remove(name);
        fs::create_symlink(to, name);
    };
    const std::vector<Change> changes = {
        {"renamed over", [](const fs::path&) {},
         [](const fs::path& folder) { fs::rename(folder / "other.sqlite", folder / "web.sqlite"); }, true},
        {"a second name of another file renamed over", [](const fs::path&) {},
         [](const fs::path& folder) {
             fs::create_hard_link(folder / "other.sqlite", folder / "second");
             fs::rename(folder / "second", folder / "web.sqlite");
         },
         true},
        {"removed", [](const fs::path&) {}, [](const fs::path& folder) { fs::remove(folder / "web.sqlite"); }, true},
        {"a link on the way to it repointed",
         [&](const fs::path& folder) {
             link("on-the-way", folder / "web.sqlite");
             link("board.sqlite", folder / "on-the-way");
         },
         [&](const fs::path& folder) { link("other.sqlite", folder / "on-the-way"); }, true},
        {"a folder on the way led elsewhere",
         [&](const fs::path& folder) {
             fs::create_directories(folder / "a");
             fs::create_directories(folder / "b");
             link("a", folder / "folder");
             link("folder/other.sqlite", folder / "web.sqlite");
         },
         [&](const fs::path& folder) {
             fs::rename(folder / "other.sqlite", folder / "b" / "other.sqlite");
             link("b", folder / "folder");
         },
         true},
        {"its link repointed and pointed back",
         [&](const fs::path& folder) { link("board.sqlite", folder / "web.sqlite"); },
         [&](const fs::path& folder) {
             link("other.sqlite", folder / "web.sqlite");
             link("board.sqlite", folder / "web.sqlite");
         },
         false},
    };
    // Each write as a request makes it, outside a batch.
    const std::vector<std::pair<const char*, std::function<void(WebStore&)>>> writes = {
        {"post", [](WebStore& store) { store.PostScores(Career(2, 6000)); }},
        {"e-mail", [](WebStore& store) { store.SaveEmail({.deviceId = "D2", .email = "a@b.c", .date = "1/2/2026"}); }},
        {"push", [](WebStore& store) { store.SavePushToken("zemikon", "live", {.deviceId = "D2", .token = "T"}); }},
        {"device count", [](WebStore& store) { store.CountDevice("D2"); }},
    };
    for (const Change& change : changes) {
        for (const auto& [what, write] : writes) {
            fs::remove_all(m_folder);
            fs::create_directories(m_folder);
            change.make(m_folder);
            { WebStore made(File()); }
            FillBoard((m_folder / "other.sqlite").string(), 10);
            WebStore store(File());
            change.change(m_folder);
            if (change.isReplaced)
                EXPECT_THROW(write(store), SqlDatabase::Replaced) << change.what << ", " << what;
            else
                EXPECT_NO_THROW(write(store)) << change.what << ", " << what;
        }
    }
}

TEST_F(WebStoreTest, AScriptWritesNothingIntoAFileThatItsNameNoLongerLeadsTo) {
    { WebStore made(File()); }
    FillBoard((m_folder / "other.sqlite").string(), 10);
    {
        SqlDatabase database(File());
        fs::rename(File(), m_folder / "aside.sqlite");
        fs::rename(m_folder / "other.sqlite", File());
        // The first statement only reads, so the file has to be looked at for the later write as
        // well and not just once for a harmless beginning.
        EXPECT_THROW(database.RunScript("SELECT 1; INSERT INTO devices VALUES ('D1')"), SqlDatabase::Replaced);
    }
    SqlDatabase aside((m_folder / "aside.sqlite").string());
    aside.Run("SELECT COUNT(*) FROM devices", {}, [](const SqlDatabase::Row& row) { EXPECT_EQ(row.Integer(0), 0); });
}

TEST_F(WebStoreTest, AWriteThatWaitedWhileTheFileWasReplacedIsNotToldAsKept) {
    // Another program holds the file while the write waits, and renames a file over its name meanwhile.
    { WebStore made(File()); }
    FillBoard((m_folder / "other.sqlite").string(), 10);
    // This connection takes the write lock, which makes the insert below wait. Its COMMIT inside
    // the callback comes after both renames, so the insert can only go ahead once the name leads
    // to the other file.
    SqlDatabase holder(File());
    holder.RunScript("BEGIN IMMEDIATE");
    bool isReplaced = false;
    SqlDatabase database(File(), [&] {
        if (!isReplaced) {
            fs::rename(File(), m_folder / "aside.sqlite");
            fs::rename(m_folder / "other.sqlite", File());
            holder.RunScript("COMMIT");
            isReplaced = true;
        }
        // Returning false tells the wait to go on. The flag keeps the renames and the COMMIT from
        // being done a second time if the callback is asked again.
        return false;
    });
    EXPECT_THROW(database.Run("INSERT INTO devices VALUES (?)", {"D1"}), SqlDatabase::Replaced);
    // Shows that the insert did wait and that the replacement happened during it. Otherwise the
    // exception would prove nothing about the wait.
    EXPECT_TRUE(isReplaced);
    // What it wrote went into the file that it opened, and none of it into the one there now.
    SqlDatabase there(File());
    there.Run("SELECT COUNT(*) FROM devices", {}, [](const SqlDatabase::Row& row) { EXPECT_EQ(row.Integer(0), 0); });
}

TEST_F(WebStoreTest, ABatchThatWaitedWhileTheFileWasReplacedIsRefusedAndLeavesNoneOpen) {
    // As above, but the batch waits for the write lock at its start.
    { WebStore made(File()); }
    FillBoard((m_folder / "other.sqlite").string(), 10);
    SqlDatabase holder(File());
    bool isReplaced = false;
    {
        SqlDatabase database(File(), [&] {
            if (!isReplaced) {
                fs::rename(File(), m_folder / "aside.sqlite");
                fs::rename(m_folder / "other.sqlite", File());
                holder.RunScript("COMMIT");
                isReplaced = true;
            }
            return false;
        });
        // Kept in the log, under the name, until the store empties it into the file that it opened.
        database.Run("INSERT INTO devices VALUES (?)", {"D1"});
        holder.RunScript("BEGIN IMMEDIATE");
        const auto batch = [&] {
            database.InTransaction([&] { database.Run("INSERT INTO devices VALUES ('D2')", {}); });
        };
        EXPECT_THROW(batch(), SqlDatabase::Replaced);
        EXPECT_TRUE(isReplaced);
        // A batch left open would take the next one in as a part of it, unlooked at, and tell it as kept.
        EXPECT_THROW(batch(), SqlDatabase::Replaced);
    }
    // The log under the name, which the other program still holds open, was emptied into the file opened.
    EXPECT_TRUE(Bytes(File() + "-wal").empty());
    SqlDatabase aside((m_folder / "aside.sqlite").string());
    // D1 was written before the replacement and must survive in the file that was opened, while D2
    // of the refused batches must not be there.
    aside.Run("SELECT group_concat(device) FROM devices", {},
              [](const SqlDatabase::Row& row) { EXPECT_EQ(row.Text(0), "D1"); });
}

/// Whether a file named `name` was renamed into the folder that `watch` watches within ten seconds, a margin that only
/// a store which never writes it passes, however loaded the machine.
bool AwaitRenamedInto(int watch, const std::string& name) {
    // The kernel writes whole inotify_event records into this buffer, so it needs their alignment
    // for the cast below to be valid.
    alignas(inotify_event) char events[4096];
    // poll gives 1 when events are waiting, 0 at the timeout and -1 on an error, and the last two
    // both end the loop with false.
    for (pollfd ready{.fd = watch, .events = POLLIN, .revents = 0}; poll(&ready, 1, 10'000) == 1;) {
        const ssize_t got = read(watch, events, sizeof events);
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            if (event->len != 0 && name == event->name)
                return true;
            // Records vary in length: a fixed header, then a name padded with zeros whose size is
            // len. For board.sqlite-wal-owner the name takes 32 bytes with its padding and the
            // header 16, so the next record starts 48 bytes on.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return false;
}

TEST_F(WebStoreTest, AStoreWhoseLinkWasRepointedWhileItOpenedWritesNothingIntoTheFileThatItOpened) {
    // Repointed as soon as the store has written its log's owner, after it opened the file and before it is ready.
    int writtenOn = 0;
    for (int round = 0; round < 20; ++round) {
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        fs::create_symlink("board.sqlite", File());
        FillBoard((m_folder / "other.sqlite").string(), 10);
        const int watch = inotify_init1(IN_CLOEXEC);
        // The watch is set before the thread and the store start, so the rename cannot slip by
        // unseen. It watches for names moved in, since the owner file arrives by a rename.
        ASSERT_GE(inotify_add_watch(watch, m_folder.c_str(), IN_MOVED_TO), 0);
        // Never before the store has opened the file: repointed earlier, the link leads the store to the other.
        bool isOwnerWritten = false;
        std::thread repoint([&] {
            isOwnerWritten = AwaitRenamedInto(watch, "board.sqlite-wal-owner");
            if (!isOwnerWritten)
                return;
            fs::remove(File());
            fs::create_symlink("other.sqlite", File());
        });
        try {
            WebStore store(File());
            // Waits until the link has been repointed, so the post below is certain to come after
            // it. If the constructor throws instead, this is skipped and the join after the catch
            // does the work.
            repoint.join();
            store.PostScores(Career(1, 9000));
            ++writtenOn;
        } catch (const SqlDatabase::Replaced&) {
        }
        // The thread has to be joined before the watch it reads is closed, before isOwnerWritten
        // is read, and before the ASSERT can return, since destroying a joinable thread ends the
        // process.
        if (repoint.joinable())
            repoint.join();
        close(watch);
        ASSERT_TRUE(isOwnerWritten) << "round " << round;
    }
    EXPECT_EQ(writtenOn, 0) << "of 20 rounds";
}

} // namespace
