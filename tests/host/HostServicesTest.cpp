#include <csignal>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/gui/Gui.h"
#include "host/HostFolders.h"
#include "host/device/SystemLinks.h"
#include "host/device/TrustedClock.h"
#include "host/games/GamesClient.h"
#include "host/games/GamesRecords.h"
#include "host/games/SavedGames.h"
#include "host/sdk/LocalSdkHost.h"
#include "support/EngineTest.h"
#include "support/FolderSwapper.h"
#include "support/OtherGame.h"
#include "support/PlantedDraft.h"

using namespace testing;

namespace {

class HostServicesTest : public EngineTest {
protected:
    GamesClient& SignIn() {
        GamesClient& client = GamesClient::Instance();
        client.Initialize(true);
        client.Authenticate(m_owner, [](bool) {});
        Step();
        return client;
    }
};

// While the machine runs, it tells the time that really passes, whatever the device's clock is set to and however
// often the game starts again; a start of the machine takes the device's clock again, however wrong.
TEST_F(HostServicesTest, TheClockFollowsTheTimeThatPassesUntilTheMachineStartsAgain) {
    constexpr double kNow = 2e9;
    constexpr double kDay = 24 * 60 * 60;
    Time::SetUtc(kNow);
    const DateTime now = TrustedClock::Now();
    const std::string reference = TrustedClock::Reference();
    for (const double error : {-kDay / 2, -400 * kDay, 3 * kDay, 70 * 365 * kDay}) {
        Time::SetClockError(error);
        EXPECT_EQ(TrustedClock::Now(), now) << error / kDay << " days";
    }
    Restart();
    Step(1, 60.0f);
    EXPECT_EQ(TrustedClock::Now(), now + std::chrono::minutes(1));
    EXPECT_EQ(TrustedClock::Reference(), reference);

    Time::Reboot();
    EXPECT_EQ(TrustedClock::Now(), DateTime::FromUtc(kNow + 60 + 70 * 365 * kDay));
    EXPECT_NE(TrustedClock::Reference(), reference);

    // A reference that a hand made into no time is taken again.
    for (const std::string& made : {Time::BootId() + " 253402387200", Time::BootId() + " x", std::string("x")}) {
        Preferences::SetString("Host.TrustedClock", made);
        EXPECT_EQ(TrustedClock::Now(), DateTime::FromUtc(Time::Utc())) << made;
    }
}

TEST_F(HostServicesTest, OnlyAddressesAreOpenedAndMailFieldsCannotAddOthers) {
    std::vector<std::string> opened;
    SystemLinks::Opened().Subscribe(&m_owner, [&](const std::string& url) { opened.push_back(url); });

    for (const char* text : {"", "--help", "/bin/sh", "./a:b"})
        EXPECT_FALSE(SystemLinks::Open(text));
    SystemLinks::ComposeMail("", "Hi&bcc=x", "1 2");
    EXPECT_THAT(opened, ElementsAre("mailto:?subject=Hi%26bcc%3Dx&body=1%202"));
}

TEST_F(HostServicesTest, TheGamesServiceKeepsTheBestScoreOnDisk) {
    for (const int score : {500, 7200, 900})
        SignIn().ReportScore(m_owner, "alps", score, [](bool succeeded) { EXPECT_TRUE(succeeded); });
    Restart();

    SignIn().ShowLeaderboard(m_owner, "alps", [](GamesScreenStatus) {});
    Step();
    EXPECT_THAT(Gui::ReadableTexts(), Contains(HasSubstr("7,200")));
}

TEST_F(HostServicesTest, AGameThatDoesNotHoldTheDataFolderKeepsNoRecords) {
    OtherGame first(1);
    ASSERT_TRUE(first.Holds());
    Preferences::Load(true);
    GamesClient& client = SignIn();
    std::vector<bool> answers;
    client.ReportScore(m_owner, "alps", 500, [&](bool succeeded) { answers.push_back(succeeded); });
    client.ReportProgress(m_owner, "first", 100, [&](bool succeeded) { answers.push_back(succeeded); });
    Step();
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_FALSE(Files::Exists(Files::DataFolder() + "/games-service/records.json"));
}

TEST_F(HostServicesTest, RecordsAndSavedGamesGoOnlyIntoTheFolderThatTheGameHolds) {
    const std::string folder = Files::DataFolder();
    const std::string records = folder + "/games-service/records.json";
    const std::string slot = folder + "/games-service/slots/career.slot";
    const auto reportAndCommit = [&](std::int64_t score) {
        GamesClient& client = GamesClient::Instance();
        std::vector<int> answers;
        client.ReportScore(m_owner, "alps", score, [&](bool succeeded) { answers.push_back(succeeded); });
        SavedGames::Open(m_owner, "career", [&](SavedGameStatus, const SavedGameMetadata& opened) {
            SavedGameMetadata open = opened;
            SavedGames::Commit(m_owner, open, std::to_string(score), [&](SavedGameStatus status, auto&) {
                answers.push_back(status == SavedGameStatus::Success);
            });
        });
        Step(3);
        return answers;
    };
    // Damaged, which only the game that holds the folder may set aside.
    const std::string theirRecords = R"({"bestScores": {"alps": 1}, "percentages": {)";
    const std::string theirSlot = "{\"description\": \"theirs\", \"playedSeconds\": 1}\ntheirs";
    const auto theirs = [&] {
        ASSERT_TRUE(Files::WriteAtomically(records, theirRecords));
        ASSERT_TRUE(Files::WriteAtomically(slot, theirSlot));
    };
    const std::tuple<std::string, std::function<void()>, std::function<void()>> ways[] = {
        {"held by another game from the start", theirs, [] {}},
        {"swapped for one that another game holds", [] {},
         [&] {
             std::filesystem::rename(folder, TempFolder() + "/moved");
             theirs();
         }},
    };
    for (const auto& [way, atStart, swap] : ways) {
        std::filesystem::remove_all(folder);
        std::filesystem::remove_all(TempFolder() + "/moved");
        atStart();
        std::optional<OtherGame> other;
        if (Files::Exists(records))
            other.emplace(1);
        Preferences::Load(true);
        SignIn();
        if (!other) {
            EXPECT_THAT(reportAndCommit(100), ElementsAre(true, true)) << way;
            swap();
            other.emplace(1);
        }
        ASSERT_TRUE(other->Holds()) << way;
        EXPECT_THAT(reportAndCommit(200), ElementsAre(false, false)) << way;
        EXPECT_EQ(Files::Read(records), theirRecords) << way;
        EXPECT_EQ(Files::Read(slot), theirSlot) << way;
    }
    TakeErrors();
}

TEST_F(HostServicesTest, TheRecordsAreWrittenThroughNothingPlantedAtTheNameOfADraft) {
    GamesClient& client = SignIn();
    int score = 0;
    ExpectWritesOpenNothingPlanted(Files::DataFolder() + "/games-service/records.json", [&] {
        bool succeeded = false;
        client.ReportScore(m_owner, "alps", ++score, [&](bool answer) { succeeded = answer; });
        Step();
        return succeeded;
    });
}

TEST_F(HostServicesTest, RecordsThatAppearAfterTheStartAreKept) {
    const std::string records = Files::DataFolder() + "/games-service/records.json";
    const std::string kept = TempFolder() + "/records.json";
    SignIn().ReportScore(m_owner, "alps", 7200, [](bool) {});
    std::filesystem::rename(records, kept);
    Restart();

    GamesClient& client = SignIn();
    std::filesystem::copy_file(kept, records);
    std::vector<bool> answers;
    for (int report = 0; report < 2; ++report)
        client.ReportScore(m_owner, "pipe", 500, [&](bool succeeded) { answers.push_back(succeeded); });
    Step();
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_EQ(Files::Read(records), Files::Read(kept));
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("could not write")));
}

TEST_F(HostServicesTest, RecordsInAFolderThatTookThePlaceOfTheGamesAreKept) {
    const std::string folder = Files::DataFolder();
    const std::string records = folder + "/games-service/records.json";
    Preferences::Load(true);
    GamesClient& client = SignIn();
    std::vector<bool> answers;
    client.ReportScore(m_owner, "alps", 100, [&](bool succeeded) { answers.push_back(succeeded); });
    Step();
    std::filesystem::rename(folder, TempFolder() + "/moved");
    std::filesystem::create_directories(folder + "/games-service");
    std::filesystem::copy_file(TempFolder() + "/moved/games-service/records.json", records);
    const std::optional<std::string> copied = Files::Read(records);

    client.ReportScore(m_owner, "alps", 200, [&](bool succeeded) { answers.push_back(succeeded); });
    Step();
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_EQ(Files::Read(records), copied);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(std::strerror(EEXIST))));
}

TEST_F(HostServicesTest, RecordsThatALinkComesToLeadToWhileTheGameRunsAreKept) {
    // The records, or the games service's folder, lead through a link into a folder of their own; repointed while the
    // game runs into another such folder, whose records no game holds, they are not written over there.
    const std::string folder = Files::DataFolder();
    struct Way {
        std::string link;  ///< in the data folder
        std::string first; ///< what it leads to, and then the other folder's
        std::string then;
    };
    const Way ways[] = {
        {"games-service/records.json", TempFolder() + "/first/records.json", TempFolder() + "/then/records.json"},
        {"games-service", TempFolder() + "/first", TempFolder() + "/then"},
    };
    const std::string theirs = R"({"bestScores": {"alps": 1}})";
    for (const auto& [link, first, then] : ways) {
        for (const char* made : {"data", "first", "then"})
            std::filesystem::remove_all(TempFolder() + "/" + made);
        std::filesystem::create_directories(TempFolder() + "/first");
        ASSERT_TRUE(Files::WriteAtomically(TempFolder() + "/then/records.json", theirs));
        std::filesystem::create_directories(folder + "/games-service");
        std::filesystem::remove(folder + "/" + link);
        std::filesystem::create_symlink(first, folder + "/" + link);
        Preferences::Load(true);
        GamesClient& client = SignIn();
        std::vector<bool> answers;
        client.ReportScore(m_owner, "alps", 100, [&](bool succeeded) { answers.push_back(succeeded); });
        Step();
        std::filesystem::remove(folder + "/" + link);
        std::filesystem::create_symlink(then, folder + "/" + link);
        client.ReportScore(m_owner, "alps", 200, [&](bool succeeded) { answers.push_back(succeeded); });
        Step();
        EXPECT_THAT(answers, ElementsAre(true, false)) << link;
        EXPECT_EQ(Files::Read(TempFolder() + "/then/records.json"), theirs) << link;
        EXPECT_THAT(Files::Read(TempFolder() + "/first/records.json"), Optional(HasSubstr("100"))) << link;
        TakeErrors();
    }
}

TEST_F(HostServicesTest, RecordsReadAsALinkIsRepointedAreSetAsideOrCopiedOnlyWhereTheyWereRead) {
    // The games service's folder leads through a link into a folder of its own, swapped all the while with a link into
    // another folder whose records no game holds; the records read, damaged or with a bad record, are set aside or
    // copied only beside themselves, however the links lie as the game reads them and then keeps them.
    namespace fs = std::filesystem;
    const std::string folder = Files::DataFolder();
    const std::string mine = TempFolder() + "/mine";
    const std::string other = TempFolder() + "/other";
    const std::string theirs = R"({"bestScores": {"alps": 1}})";
    fs::create_directories(folder);
    fs::create_symlink(mine, folder + "/games-service");
    fs::create_symlink(other, folder + "/games-service.elsewhere");
    for (const char* read : {"{\"first", R"({"bestScores": {"alps": "x"}})"}) {
        fs::remove_all(other);
        ASSERT_TRUE(Files::WriteAtomically(other + "/records.json", theirs));
        Preferences::Load(true);
        constexpr int kReadings = 150;
        int intoTheOther = 0;
        {
            const FolderSwapper swapper(folder + "/games-service", folder + "/games-service.elsewhere");
            for (int reading = 0; reading < kReadings; ++reading) {
                fs::remove_all(mine);
                ASSERT_TRUE(Files::WriteAtomically(mine + "/records.json", read));
                GamesClient::Instance().Initialize(true);
                std::vector<std::string> names;
                for (const auto& entry : fs::directory_iterator(other))
                    names.push_back(entry.path().filename());
                if (names != std::vector<std::string>{"records.json"} ||
                    Files::Read(other + "/records.json") != theirs) {
                    ++intoTheOther;
                    fs::remove_all(other);
                    ASSERT_TRUE(Files::WriteAtomically(other + "/records.json", theirs));
                }
            }
        }
        EXPECT_EQ(intoTheOther, 0) << read << ": of " << kReadings << " readings";
        // Read where the link lies still, they are set aside or copied as ever.
        fs::remove_all(mine);
        ASSERT_TRUE(Files::WriteAtomically(mine + "/records.json", read));
        GamesClient::Instance().Initialize(true);
        EXPECT_TRUE(fs::exists(mine + "/records.json.damaged") || fs::exists(mine + "/records.json.backup")) << read;
        TakeErrors();
    }
    Preferences::Load();
}

TEST_F(HostServicesTest, ABadRecordCostsOnlyItselfAndWhatWasReadIsKeptFirst) {
    const std::string records = Files::DataFolder() + "/games-service/records.json";
    const std::string read =
        R"({"bestScores": {"alps": 111111, "pipe": "500"}, "percentages": {"first": 100, "second": true}, "steps": 3})";
    ASSERT_TRUE(Files::WriteAtomically(records, read));
    GamesClient& client = SignIn();
    client.ShowLeaderboard(m_owner, "alps", [](GamesScreenStatus) {});
    Step();
    EXPECT_THAT(Gui::ReadableTexts(), Contains(HasSubstr("111,111")));

    bool succeeded = false;
    client.ReportScore(m_owner, "pipe", 10, [&](bool answer) { succeeded = answer; });
    Step();
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(Files::Read(records + ".backup"), read);
    const Json written = Json::Parse(Files::Read(records).value_or(""));
    EXPECT_EQ(written.At("bestScores").Dump(), R"({"alps":111111,"pipe":10})");
    EXPECT_EQ(written.At("percentages").Dump(), R"({"first":100})");
}

TEST_F(HostServicesTest, ASlipInHandEditedRecordsCostsOnlyWhatItTouchesAndAGroupGivenTwiceIsTold) {
    const struct {
        std::string text;
        std::vector<std::string> setAside;
    } cases[] = {
        {"\xEF\xBB\xBF{\"bestScores\": {\"alps\": 7}}", {}},
        {R"({"bestScores": {"alps": 7, "pipe": NaN,},})", {"bestScores/pipe"}},
        {R"({"bestScores": {"alps": 1}, "steps": {"a": 2}, "bestScores": {"alps": 7}})", {"bestScores"}},
        {R"({"bestScores": {"alps": 1, "pipe": 3, "alps": 7}})", {"bestScores/alps"}},
        // What was mended of an earlier value is not held against the later one, which is read.
        {R"({"bestScores": {"alps": "\ud800", "alps": 7}})", {"bestScores/alps"}},
        {R"({"bestScores": {"alps": "\ud800"}, "bestScores": {"alps": 7}})", {"bestScores"}},
    };
    for (const auto& [text, setAside] : cases) {
        const RecordsReading reading = ReadRecords(text);
        EXPECT_EQ(reading.records.bestScores.contains("alps") ? reading.records.bestScores.at("alps") : 0, 7) << text;
        EXPECT_EQ(reading.setAside, setAside) << text;
    }
}

/// As the game writes the records, one group a line of its own: a group whose closing brace is left out ends where the
/// next group starts, which is read as a group, not as an entry of the one left open.
TEST_F(HostServicesTest, AGroupWhoseClosingBraceIsLeftOutLeavesTheNextGroupsTheirOwn) {
    const GamesRecords records{{{"alps", 7}}, {{"alps", 50}}, {{"alps", 3}}};
    const std::string text = RecordsText(records);
    std::size_t cut = 0, wrong = 0;
    for (std::size_t at = text.find("},\n"); at != std::string::npos; at = text.find("},\n", at + 1), ++cut)
        for (const std::string& slip :
             {text.substr(0, at) + text.substr(at + 1), text.substr(0, at) + text.substr(at + 2)}) {
            const RecordsReading reading = ReadRecords(slip);
            wrong += !(reading.records.bestScores == records.bestScores &&
                       reading.records.percentages == records.percentages && reading.records.steps == records.steps &&
                       reading.setAside.empty());
        }
    EXPECT_EQ(std::pair(cut, wrong), std::pair(std::size_t{2}, std::size_t{0}));
}

TEST_F(HostServicesTest, DamagedRecordsNeverTakeTheNameOfAnEarlierCopy) {
    namespace fs = std::filesystem;
    const std::string records = Files::DataFolder() + "/games-service/records.json";
    const std::pair<std::string, std::function<void()>> earlier[] = {
        {"damaged records", [&] { ASSERT_TRUE(Files::WriteAtomically(records + ".damaged", "{\"first")); }},
        {"a folder", [&] { fs::create_directories(records + ".damaged"); }},
    };
    for (const auto& [there, put] : earlier) {
        fs::remove_all(Files::DataFolder() + "/games-service");
        put();
        const std::optional<std::string> before = Files::Read(records + ".damaged");
        ASSERT_TRUE(Files::WriteAtomically(records, "{\"second"));
        Restart();
        bool succeeded = false;
        SignIn().ReportScore(m_owner, "alps", 5, [&](bool answer) { succeeded = answer; });
        Step();
        EXPECT_TRUE(succeeded) << there;
        EXPECT_EQ(Files::Read(records + ".damaged"), before) << there;
        EXPECT_EQ(Files::Read(records + ".damaged2"), "{\"second") << there;
    }
}

TEST_F(HostServicesTest, ARecordThatCouldNotBeSavedIsSavedWithTheNextOne) {
    const std::string folder = Files::DataFolder() + "/games-service";
    GamesClient& client = SignIn();
    ASSERT_TRUE(Files::WriteAtomically(folder, "in the way"));
    std::vector<bool> answers;
    client.ReportScore(m_owner, "alps", 7200, [&](bool succeeded) { answers.push_back(succeeded); });
    Step();
    EXPECT_EQ(client.SaveFailure()->Code(), ENOTDIR);
    std::filesystem::remove(folder);
    client.ReportScore(m_owner, "pipe", 10, [&](bool succeeded) { answers.push_back(succeeded); });
    Step();
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_FALSE(client.SaveFailure());
    EXPECT_THAT(Files::Read(folder + "/records.json"), Optional(HasSubstr("7200")));
    TakeErrors();
}

TEST_F(HostServicesTest, TakingTheDataFolderClearsDraftsFromEveryFolderTheGameWritesAndNoOther) {
    namespace fs = std::filesystem;
    const std::string folder = Files::DataFolder();
    const std::string elsewhere = TempFolder() + "/elsewhere";
    const std::string cleared[] = {"preferences.json.draft-Ab12Cd", "games-service/records.json.draft-Ab12Cd",
                                   "publisher/journal.jsonl.draft-Ab12Cd",
                                   // as earlier versions of the publisher's library named its drafts
                                   "publisher/remote-values.json.x7Q2zA", "publisher/file-6d6170.Ab12Cd"};
    // A server writes beside the game, and the slots' folder is a link to another's; nor is every name with a dot a
    // draft of the library's.
    const std::string kept[] = {"server/keys.json.draft-Ab12Cd", "games-service/slots/career.slot.draft-Ab12Cd",
                                "publisher/journal.jsonl.Ab12Cd", "games-service/records.json.x7Q2zA"};
    fs::remove_all(folder);
    for (const std::string& draft : cleared)
        ASSERT_TRUE(Files::WriteAtomically(folder + '/' + draft, "cut short"));
    ASSERT_TRUE(Files::WriteAtomically(folder + '/' + kept[0], "being written"));
    ASSERT_TRUE(Files::WriteAtomically(elsewhere + "/career.slot.draft-Ab12Cd", "theirs"));
    fs::create_directory_symlink(elsewhere, folder + "/games-service/slots");
    ASSERT_TRUE(Files::WriteAtomically(folder + '/' + kept[2], "not the library's"));
    ASSERT_TRUE(Files::WriteAtomically(folder + '/' + kept[3], "not the library's"));
    Preferences::Policy policy;
    policy.foldersWithDrafts = HostFolders::WithDrafts();
    Preferences::Load(true, policy);
    for (const std::string& draft : cleared)
        EXPECT_FALSE(fs::exists(folder + '/' + draft)) << draft;
    for (const std::string& draft : kept)
        EXPECT_TRUE(fs::exists(folder + '/' + draft)) << draft;
}

TEST_F(HostServicesTest, ASlotNameIsNoPathAndADamagedSlotIsNotTakenForAnEmptyOne) {
    SignIn();
    ASSERT_TRUE(Files::WriteAtomically(Files::DataFolder() + "/games-service/slots/damaged.slot", "{\"descr"));

    std::vector<SavedGameStatus> statuses;
    for (const char* name : {"../escape", "damaged", "fresh"})
        SavedGames::Open(m_owner, name, [&](SavedGameStatus status, auto&) { statuses.push_back(status); });
    Step();
    using enum SavedGameStatus;
    EXPECT_THAT(statuses, ElementsAre(BadInputError, InternalError, Success));
}

TEST_F(HostServicesTest, ASlipInAHandEditedSlotHeaderCostsOnlyTheValueItTouches) {
    SignIn();
    const std::string slots = Files::DataFolder() + "/games-service/slots/";
    const std::pair<std::string, std::string> cases[] = {
        {"\xEF\xBB\xBF{\"description\": \"Alps\", \"playedSeconds\": 90}\nbytes", "Alps"},
        {"{\"description\": True, \"playedSeconds\": 90,}\nbytes", ""},
        {"{\"description\": \"Alps\" \"playedSeconds\": 90}\nbytes", "Alps"},
        {"{\"description\": \"Alpz\", \"playedSeconds\": 90, \"description\": \"Alps\"}\nbytes", "Alps"},
        {"{\"description\": \"Alps\"; \"playedSeconds\": 90}\nbytes", ""},
    };
    for (const auto& [stored, description] : cases) {
        ASSERT_TRUE(Files::WriteAtomically(slots + "hand.slot", stored));
        std::optional<SavedGameMetadata> opened;
        SavedGameStatus status{};
        SavedGames::Open(m_owner, "hand", [&](SavedGameStatus given, const SavedGameMetadata& metadata) {
            status = given;
            opened = metadata;
        });
        Step();
        ASSERT_TRUE(opened) << stored;
        EXPECT_EQ(status, SavedGameStatus::Success) << stored;
        EXPECT_EQ(opened->description, description) << stored;
        EXPECT_EQ(opened->playedSeconds, 90) << stored;
    }
    // What a slip cost, and a name given twice, are told as in every file that a player may edit.
    EXPECT_TRUE(WasLogged("hand.slot: description is True, which is no JSON value"));
    EXPECT_TRUE(WasLogged("hand.slot: description is given more than once, and only the last is read; it is mended"));
}

/// A slot cut short at any length gives only what is left of the bytes after its header: one cut inside the header has
/// lost them all, and never gives the header for them.
TEST_F(HostServicesTest, ASlotCutShortGivesNoBytesButThoseAfterItsHeader) {
    SignIn();
    const std::string slot = Files::DataFolder() + "/games-service/slots/cut.slot";
    const std::string_view bytes = "bytes";
    const std::string whole = fmt::format("{{\"description\": \"Alps\", \"playedSeconds\": 90}}\n{}", bytes);
    std::size_t wrong = 0;
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        ASSERT_TRUE(Files::WriteAtomically(slot, whole.substr(0, length)));
        SavedGameStatus status{};
        std::string read;
        SavedGames::Read(m_owner, {.name = "cut", .isOpen = true}, [&](SavedGameStatus given, const std::string& got) {
            status = given;
            read = got;
        });
        Step();
        wrong += status == SavedGameStatus::Success && !bytes.starts_with(read);
    }
    EXPECT_EQ(wrong, 0u);
}

} // namespace

namespace {

/// A game as the game is started: its lock also knows the folders that the host writes into.
void LoadAsTheGame() {
    Preferences::Policy policy;
    policy.foldersWithDrafts = HostFolders::WithDrafts();
    Preferences::Load(true, policy);
}

} // namespace

// Each way that a name the game writes can lead into another game's data folder: that game's files stay as they are.
TEST_F(HostServicesTest, RecordsAndSlotsThatLeadIntoAnotherGamesFolderAreInUseThere) {
    namespace fs = std::filesystem;
    const std::string ours = Files::DataFolder();
    const std::string theirs = TempFolder() + "/theirs";
    const std::pair<std::string, std::string> links[] = {
        {"games-service/records.json", "games-service/records.json"},
        {"games-service", "games-service"},
        {"games-service/slots", "games-service/slots"},
        {"games-service/records.json", "preferences.json"},
    };
    for (const auto& [at, leadsTo] : links) {
        fs::remove_all(ours);
        fs::remove_all(theirs);
        ASSERT_TRUE(Files::WriteAtomically(theirs + "/games-service/records.json", R"({"bestScores": {"alps": 1}})"));
        ASSERT_TRUE(Files::WriteAtomically(theirs + "/games-service/slots/career.slot", "{}\ntheirs"));
        fs::create_directories(fs::path(ours + '/' + at).parent_path());
        fs::create_symlink(theirs + '/' + leadsTo, ours + '/' + at);
        LoadAsTheGame();
        OtherGame other(1, theirs);
        ASSERT_TRUE(other.Holds()) << at;
        const std::optional<std::string> before = Files::Read(theirs + '/' + leadsTo);
        LoadAsTheGame();
        GamesClient& client = SignIn();
        std::vector<bool> answers;
        client.ReportScore(m_owner, "alps", 500, [&](bool succeeded) { answers.push_back(succeeded); });
        SavedGames::Open(m_owner, "career", [&](SavedGameStatus, const SavedGameMetadata& opened) {
            SavedGameMetadata open = opened;
            SavedGames::Commit(m_owner, open, "ours", [&](SavedGameStatus status, auto&) {
                answers.push_back(status == SavedGameStatus::Success);
            });
        });
        Step(3);
        EXPECT_EQ(Files::Read(theirs + '/' + leadsTo), before) << at;
        EXPECT_EQ(Files::Read(theirs + "/games-service/slots/career.slot"), "{}\ntheirs") << at;
        EXPECT_THAT(answers, Contains(false)) << at;
        if (at != "games-service/slots") {
            EXPECT_EQ(client.SaveFailure()->Code(), EWOULDBLOCK) << at;
        }
    }
    TakeErrors();
}

// Of each wrong kind a value can have, only that value is lost, and the file is copied first.
TEST_F(HostServicesTest, AValueOfAnyWrongKindInTheRecordsCostsOnlyItself) {
    const std::string records = Files::DataFolder() + "/games-service/records.json";
    const std::string wrong[] = {
        R"("500")", "5.5", "true", "null", "[1]", R"({"a": 1})", "1e400", "010", "99999999999999999999", R"("\ud800")",
    };
    for (const std::string& value : wrong) {
        std::filesystem::remove_all(Files::DataFolder() + "/games-service");
        const std::string read = R"({"bestScores": {"alps": 111111, "pipe": )" + value +
                                 R"(}, "percentages": {"first": 100, "\udc00x": 1, "second": )" + value + "}}";
        ASSERT_TRUE(Files::WriteAtomically(records, read));
        GamesClient& client = SignIn();
        client.ReportScore(m_owner, "park", 10, [](bool) {});
        Step();
        const Json written = Json::Parse(Files::Read(records).value_or("{}"));
        EXPECT_EQ(written.At("bestScores").Dump(), R"({"alps":111111,"park":10})") << value;
        EXPECT_EQ(written.At("percentages").Dump(), R"({"first":100})") << value;
        EXPECT_EQ(Files::Read(records + ".backup"), read) << value;
    }
    TakeErrors();
}

// Another game's link into a folder that this game writes, made before this game first writes there, finds it in use.
TEST_F(HostServicesTest, TheFoldersTheGameWritesIntoAreItsOwnFromItsStartBeforeItWritesThere) {
    LoadAsTheGame();
    for (const std::string& folder : {HostFolders::kGamesService, HostFolders::kSavedGames, HostFolders::kPublisher}) {
        Files::FolderLock othersLink;
        EXPECT_EQ(othersLink.Take(Files::DataFolder() + '/' + folder), Files::Hold::HeldElsewhere) << folder;
    }
    std::vector<bool> answers;
    SignIn().ReportScore(m_owner, "alps", 500, [&](bool succeeded) { answers.push_back(succeeded); });
    Step();
    EXPECT_THAT(answers, ElementsAre(true));
}

namespace {

namespace fs = std::filesystem;

/// Every name in the data folder, down through its folders but through no link, with what each holds: a file's bytes,
/// or what kind of thing it is.
std::map<std::string, std::string> EverythingIn(const std::string& folder) {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder);
        const fs::file_type type = entry.symlink_status().type();
        found[name] = type == fs::file_type::symlink   ? "link to " + fs::read_symlink(entry.path()).string()
                      : type == fs::file_type::regular ? Files::Read(entry.path()).value_or("unreadable")
                                                       : "not a file";
    }
    return found;
}

/// What the game writes besides its career, once each: a record, a slot, and the publisher's files. True where all
/// were written.
bool WriteEachKind(const Object& owner, std::int64_t count) {
    GamesClient& client = GamesClient::Instance();
    client.ReportScore(owner, "alps", count, [](bool) {});
    SavedGameMetadata slot{.name = "career", .isOpen = true};
    SavedGames::Commit(owner, slot, std::to_string(count), [](SavedGameStatus, auto&) {});
    LocalSdkHost& publisher = LocalSdkHost::Instance();
    return !client.SaveFailure() && Files::Read(Files::DataFolder() + "/games-service/slots/career.slot") &&
           publisher.ReplaceFile("remote-values.json", std::to_string(count)) &&
           publisher.AppendToFile("journal.jsonl", std::to_string(count) + '\n', 1 << 20);
}

std::vector<std::string> DraftsIn(const std::string& folder) {
    std::vector<std::string> drafts;
    std::error_code gone;
    for (const auto& entry : fs::recursive_directory_iterator(folder, gone))
        if (entry.path().filename().string().find(".draft-") != std::string::npos)
            drafts.push_back(entry.path().lexically_relative(folder));
    return drafts;
}

} // namespace

// A slot or the publisher's values, whose file or folder leads through a link into a folder of their own, are kept as
// records are: repointed while the game runs into another such folder, whose files no game holds, they are not
// written over there.
TEST_F(HostServicesTest, SlotsAndPublisherValuesThatALinkComesToLeadToWhileTheGameRunsAreKept) {
    SavedGameMetadata slot;
    const auto open = [&] {
        SavedGames::Open(m_owner, "career", [&](SavedGameStatus, const SavedGameMetadata& opened) { slot = opened; });
        Step();
    };
    const auto commit = [&] {
        bool succeeded = false;
        SavedGames::Commit(m_owner, slot, "ours",
                           [&](SavedGameStatus status, auto&) { succeeded = status == SavedGameStatus::Success; });
        Step();
        return succeeded;
    };
    LocalSdkHost& publisher = LocalSdkHost::Instance();
    const auto read = [&] { (void)publisher.ReadFile("remote-values.json"); };
    const auto replace = [&] { return publisher.ReplaceFile("remote-values.json", "ours"); };
    struct Way {
        std::string link; ///< in the data folder, to a folder of its own or to the file in it
        std::string file; ///< in the folder that the link leads to
        std::function<void()> read;
        std::function<bool()> write;
    };
    const Way ways[] = {
        {HostFolders::kSavedGames, "career.slot", open, commit},
        {HostFolders::kSavedGames + "/career.slot", "career.slot", open, commit},
        {HostFolders::kPublisher, "remote-values.json", read, replace},
        {HostFolders::kPublisher + "/remote-values.json", "remote-values.json", read, replace},
    };
    const std::string data = Files::DataFolder();
    const std::string theirs = "{\"description\": \"theirs\"}\ntheirs";
    for (const auto& [link, file, read, write] : ways) {
        const auto in = [&](const char* folder) { return TempFolder() + '/' + folder + '/' + file; };
        const auto target = [&](const char* folder) {
            return link.ends_with(file) ? in(folder) : TempFolder() + '/' + folder;
        };
        for (const char* made : {"data", "first", "then"})
            fs::remove_all(TempFolder() + '/' + made);
        fs::create_directories(TempFolder() + "/first");
        ASSERT_TRUE(Files::WriteAtomically(in("then"), theirs));
        fs::create_directories(fs::path(data + '/' + link).parent_path());
        fs::create_symlink(target("first"), data + '/' + link);
        LoadAsTheGame();
        SignIn();
        read();
        EXPECT_TRUE(write()) << link;
        read();
        fs::remove(data + '/' + link);
        fs::create_symlink(target("then"), data + '/' + link);
        EXPECT_FALSE(write()) << link;
        EXPECT_EQ(Files::Read(in("then")), theirs) << link;
        EXPECT_THAT(Files::Read(in("first")), Optional(HasSubstr("ours"))) << link;
        TakeErrors();
    }
}

// The publisher's journal, whose folder leads through a link into a folder of its own, is kept as its other files are:
// repointed while the game runs into another such folder, a full journal there is set aside only where that replaces
// nothing there, and nothing is added to it.
TEST_F(HostServicesTest, AJournalThatALinkComesToLeadToWhileTheGameRunsReplacesNothingThere) {
    LocalSdkHost& publisher = LocalSdkHost::Instance();
    const std::string data = Files::DataFolder();
    const std::string first = TempFolder() + "/first";
    const std::string then = TempFolder() + "/then";
    const std::string full = "theirs, which is full\n";
    const std::string old = "theirs, set aside\n";
    struct Case {
        const char* name;
        std::string journal; ///< there, in the folder that the link comes to lead to
        bool holdsAnOld;     ///< a journal set aside there already
        std::size_t lines;   ///< added there, each of which fails where the one set aside is in the way
    };
    const Case cases[] = {
        {"a full one there, and an old one", full, true, 1},
        {"a full one there, and no old one", full, false, 1},
        // The first line fills it: a second sets it aside, and a third sets aside the game's own line.
        {"one that the game fills, and an old one", "theirs\n", true, 3},
    };
    for (const auto& [name, journal, holdsAnOld, lines] : cases) {
        for (const std::string& made : {data, first, then})
            fs::remove_all(made);
        fs::create_directories(first);
        fs::create_directories(data);
        ASSERT_TRUE(Files::WriteAtomically(then + "/journal.jsonl", journal));
        if (holdsAnOld) {
            ASSERT_TRUE(Files::WriteAtomically(then + "/journal.jsonl.old", old));
        }
        fs::create_symlink(first, data + '/' + HostFolders::kPublisher);
        LoadAsTheGame();
        const std::string line(journal.size() == full.size() ? 5 : full.size() - journal.size(), 'o');
        EXPECT_TRUE(publisher.AppendToFile("journal.jsonl", line, full.size())) << name;
        fs::remove(data + '/' + HostFolders::kPublisher);
        fs::create_symlink(then, data + '/' + HostFolders::kPublisher);
        for (std::size_t added = 0; added < lines; ++added)
            (void)publisher.AppendToFile("journal.jsonl", line, full.size());
        EXPECT_THAT(Files::Read(then + "/journal.jsonl.old"), Optional(holdsAnOld ? old : journal)) << name;
        EXPECT_THAT(Files::Read(first + "/journal.jsonl"), Optional(line)) << name;
        TakeErrors();
    }
}

// Reading a record, a slot or a publisher's file makes no folder that is missing, not even the data folder; the next
// write makes what it needs.
TEST_F(HostServicesTest, AReadMakesNoFolder) {
    const std::string data = Files::DataFolder();
    for (const std::string& gone :
         {HostFolders::kSavedGames, HostFolders::kGamesService, HostFolders::kPublisher, std::string()}) {
        fs::remove_all(data);
        LoadAsTheGame();
        fs::remove_all(data + '/' + gone);
        SignIn();
        SavedGames::Open(m_owner, "career", [](SavedGameStatus, const SavedGameMetadata&) {});
        Step(2);
        EXPECT_FALSE(LocalSdkHost::Instance().ReadFile("remote-values.json")) << gone;
        EXPECT_FALSE(fs::exists(data + '/' + gone)) << gone;
        EXPECT_TRUE(WriteEachKind(m_owner, 1)) << gone;
        TakeErrors();
    }
}

// A game that starts while another rides on the same folder, with records that hold a bad value and drafts of the
// first one's writes there, changes nothing in it: no copy, no damaged file set aside, no draft cleared, nothing
// written.
TEST_F(HostServicesTest, AGameThatStartsWhileAnotherRidesChangesNothingInItsFolder) {
    const std::string folder = Files::DataFolder();
    OtherGame first(1);
    ASSERT_TRUE(first.Holds());
    ASSERT_TRUE(Files::WriteAtomically(folder + "/games-service/records.json", R"({"bestScores": {"alps": "high"}})"));
    ASSERT_TRUE(Files::WriteAtomically(folder + "/games-service/slots/career.slot", "{\"descr"));
    for (const char* draft : {"games-service/records.json.draft-Ab12Cd", "games-service/slots/career.slot.draft-Ab12Cd",
                              "publisher/journal.jsonl.draft-Ab12Cd"})
        ASSERT_TRUE(Files::WriteAtomically(folder + '/' + draft, "being written"));
    const std::map<std::string, std::string> before = EverythingIn(folder);

    LoadAsTheGame();
    EXPECT_TRUE(Preferences::IsHeldElsewhere());
    SignIn();
    EXPECT_FALSE(WriteEachKind(m_owner, 1));
    Step(2);
    EXPECT_EQ(EverythingIn(folder), before);
    TakeErrors();
}

// What is at a name that the game writes and is not what it may replace there, or leads round in a loop, stays, the
// write that meets it is told as failed, and a copy goes under the next name that is free.
TEST_F(HostServicesTest, AFileAFolderAPipeOrALoopInTheWayOfAWriteStaysAndTheWriteIsToldAsFailed) {
    const std::string folder = Files::DataFolder();
    const std::string records = "games-service/records.json";
    const std::string names[] = {records,
                                 records + ".backup",
                                 records + ".damaged",
                                 "games-service",
                                 "games-service/slots",
                                 "games-service/slots/career.slot",
                                 "publisher",
                                 "publisher/remote-values.json",
                                 "publisher/journal.jsonl"};
    const std::function<void(const std::string&)> makeOne[] = {
        // a folder where a file goes, and a file where a folder goes
        [](const std::string& path) {
            if (fs::path(path).has_extension())
                fs::create_directory(path);
            else
                ASSERT_TRUE(Files::WriteAtomically(path, "the player's"));
        },
        [](const std::string& path) { mkfifo(path.c_str(), 0600); },
        [](const std::string& path) { fs::create_symlink(fs::path(path).filename(), path); },
    };
    for (const std::string& name : names) {
        for (std::size_t kind = 0; kind < std::size(makeOne); ++kind) {
            SCOPED_TRACE(fmt::format("{} of kind {}", name, kind));
            fs::remove_all(folder);
            fs::create_directories(fs::path(folder + '/' + name).parent_path());
            // A bad value is copied first, and a damaged file set aside whole, each under the next name.
            const bool isACopysName = name.ends_with(".backup") || name.ends_with(".damaged");
            const std::string text = name.ends_with(".damaged") ? "{\"bestScores\"" : R"({"bestScores": {"a": "b"}})";
            if (isACopysName) {
                ASSERT_TRUE(Files::WriteAtomically(folder + '/' + records, text));
            }
            makeOne[kind](folder + '/' + name);
            const std::string there = EverythingIn(folder).at(name);

            LoadAsTheGame();
            SignIn();
            const bool written = WriteEachKind(m_owner, 7);
            Step(2);
            EXPECT_EQ(EverythingIn(folder).at(name), there);
            if (isACopysName) {
                EXPECT_EQ(Files::Read(folder + '/' + name + '2'), text);
            }
            EXPECT_EQ(written, isACopysName);
            Preferences::Load();
        }
    }
    TakeErrors();
}

// A game killed at any step of writing its records, a slot or the publisher's files loses none that it had written,
// and the next start leaves no draft of them anywhere.
TEST_F(HostServicesTest, AGameKilledWhileItWritesLosesNothingWrittenAndLeavesNoDraftOnceStartedAgain) {
    const std::string folder = Files::DataFolder();
    int killedMidWrite = 0;
    constexpr int kRounds = 40;
    for (int round = 0; round < kRounds; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t game = fork();
        if (game == 0) {
            close(reports[0]);
            LoadAsTheGame();
            SignIn();
            // A game that cannot write ends, which fails the round.
            for (std::int64_t count = round * 1'000'000;; ++count)
                if (!WriteEachKind(m_owner, count) || write(reports[1], &count, sizeof count) < 0)
                    _exit(1);
        }
        close(reports[1]);
        std::int64_t written = -1;
        ASSERT_EQ(read(reports[0], &written, sizeof written), static_cast<ssize_t>(sizeof written));
        // Half the rounds end the moment that a draft is seen, the others after a while of their own.
        if (round % 2 == 0) {
            for (int look = 0; look < 100'000 && DraftsIn(folder).empty(); ++look) {
            }
        } else {
            usleep(static_cast<useconds_t>(round * 97 % 3000));
        }
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        killedMidWrite += !DraftsIn(folder).empty();
        while (read(reports[0], &written, sizeof written) > 0) {
        }
        close(reports[0]);

        // The next game to start, in a process of its own so that it takes the folder afresh.
        const pid_t next = fork();
        if (next == 0) {
            LoadAsTheGame();
            _exit(0);
        }
        waitpid(next, nullptr, 0);
        ASSERT_THAT(DraftsIn(folder), ElementsAre()) << "round " << round;
        const Json read = Json::Parse(*Files::Read(folder + "/games-service/records.json"));
        const auto isWritten = AnyOf(written, written + 1);
        ASSERT_THAT(read.At("bestScores").At("alps").AsLong(), isWritten) << "round " << round;
        const std::string slot = *Files::Read(folder + "/games-service/slots/career.slot");
        ASSERT_THAT(std::stoll(slot.substr(slot.find('\n') + 1)), isWritten) << "round " << round;
        ASSERT_THAT(std::stoll(*Files::Read(folder + "/publisher/remote-values.json")), isWritten) << "round " << round;
    }
    EXPECT_GT(killedMidWrite, 0) << "no game was killed while it wrote";
}
