/*
 * Makes saving or reading the player's career fail in many ways and checks what the notice tells,
 * how often and in which language. A test typically breaks something on disk, calls Save or Load,
 * steps frames so the notice can react, looks for words with Tells and closes the popup by tapping
 * BG_LAYER. Further frames then show whether it stays closed. Preferences, Files, Localization and
 * the popup screen are reached through static calls, so a cause left on disk carries over to the
 * next step. Tests that leave a pipe or an unusable career therefore remove it or load again at
 * the end.
 */
#include <atomic>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "UITest.h"
#include "common/TQXMLSerialization.h"
#include "engine/core/Files.h"
#include "engine/core/Localization.h"
#include "engine/core/Preferences.h"
#include "engine/core/Text.h"
#include "framework/profile/TQPlayerProfile.h"
#include "framework/session/TQGame.h"
#include "framework/session/TQWorldInfo.h"
#include "host/games/GamesClient.h"
#include "platform/time/ConsumedDays.h"
#include "platform/time/TQDailyReward.h"
#include "support/NearlyFullDisk.h"
#include "support/OtherGame.h"
#include "ui/popup/UnsavedCareerNotice.h"

namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using TQ_GameplayFramework::TQGame;
using TQ_GameplayFramework::TQWorldInfo;

constexpr std::string_view kNotAFolder = "part of that path is a file, not a folder";

class UnsavedCareerNoticeTest : public UITest {
protected:
    // The UITest constructor has already run, so the popup screen exists before the notice gets
    // its first frame.
    UnsavedCareerNoticeTest() {
        Scenes::Create("Notice").AddComponent<TQ_SnowboardGame::UI::UnsavedCareerNotice>();
        Step();
    }
    /// The engine saves once more as it shuts down.
    ~UnsavedCareerNoticeTest() override {
        // This destructor runs before those of the base classes, so the folder can be used again
        // by the time of that last save. The check leaves a proper folder alone.
        if (std::filesystem::is_regular_file(Files::DataFolder()))
            MendTheFolder();
    }

    /// A data folder that is a file fails every save.
    static void BreakTheFolder() {
        // Whatever stands at the path has to go before a file can take its name, so any career
        // saved there is lost. The ASSERT leaves this function alone, not the test that called it.
        std::filesystem::remove_all(Files::DataFolder());
        ASSERT_TRUE(Files::WriteAtomically(Files::DataFolder(), "in the way"));
    }
    // Leaves nothing at the path. A save can follow directly, since saving makes the folder
    // itself.
    static void MendTheFolder() { std::filesystem::remove(Files::DataFolder()); }

    /// Saves a change, and lets the next frames see how it went.
    bool SaveAChange() {
        // Counting up gives each call a new value, so there is really something to write. The
        // result is taken from Save before the frames run.
        Preferences::SetInt("changes", Preferences::GetInt("changes") + 1);
        const bool saved = Preferences::Save();
        Step(5);
        return saved;
    }

    // Both conditions are needed: the search covers all readable texts on screen, so without an
    // open popup some other label could match.
    static bool Tells(std::string_view text) {
        return PopUpController::IsShowing() && testing::Value(Gui::ReadableTexts(), Contains(HasSubstr(text)));
    }
};

TEST_F(UnsavedCareerNoticeTest, AFailedSaveIsToldOnceUntilSavingWorksAgain) {
    BreakTheFolder();
    ASSERT_FALSE(SaveAChange());
    EXPECT_TRUE(Tells(kNotAFolder));
    EXPECT_TRUE(Tells(Files::DataFolder()));
    Tap("BG_LAYER");

    // The second failure has the same cause and follows a notice already read, so it must stay
    // silent.
    ASSERT_FALSE(SaveAChange());
    EXPECT_FALSE(PopUpController::IsShowing());

    MendTheFolder();
    ASSERT_TRUE(Preferences::Save()); // the change that failed, without another
    // Puts a frame between the save that worked and the next failure, so the notice has a chance
    // to see the success that lets it tell again.
    Step();
    BreakTheFolder();
    ASSERT_FALSE(SaveAChange());
    EXPECT_TRUE(Tells(kNotAFolder));
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("could not write")));
}

TEST_F(UnsavedCareerNoticeTest, ARecordsSaveThatFailsIsToldOnceInThePlayersLanguageUntilOneWorks) {
    GamesClient& client = GamesClient::Instance();
    client.Initialize(false);
    client.Authenticate(m_owner, [](bool) {});
    Step();
    const std::string folder = Files::DataFolder() + "/games-service";
    // Sends one score and gives the service and the notice five frames; the callback's result is
    // ignored, as the popup is what counts.
    const auto report = [&](std::int64_t score) {
        client.ReportScore(m_owner, "alps", score, [](bool) {});
        Step(5);
    };
    Localization::SetLanguage("de");
    // A file with the folder's name makes each write of the records fail, while the data folder
    // around it stays usable.
    ASSERT_TRUE(Files::WriteAtomically(folder, "in the way"));
    // Of 14 failures in a row, the first opens the notice and the other 13 must not.
    for (int failed = 0; failed < 14; ++failed) {
        report(failed);
        EXPECT_EQ(PopUpController::IsShowing(), failed == 0) << failed;
        if (failed == 0) {
            EXPECT_TRUE(Tells(GamesClient::RecordsPath()));
            EXPECT_TRUE(Tells(Localization::Text("popup_save_failed_not_folder")));
            Tap("BG_LAYER");
        }
    }
    std::filesystem::remove(folder);
    report(100);
    EXPECT_FALSE(PopUpController::IsShowing());
    // The report that worked has filled the folder, and remove would throw on a folder that is not
    // empty, hence remove_all. Then a file can block the name again.
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(Files::WriteAtomically(folder, "in the way"));
    report(200);
    EXPECT_TRUE(Tells(GamesClient::RecordsPath())) << "told again once saving had worked";
    TakeErrors();
}

TEST_F(UnsavedCareerNoticeTest, TheNoticeWaitsUntilItCanBeAnsweredAndComesBackWhenPutAsideUnread) {
    // A question is already open as the save fails. The notice must not replace it and comes up
    // after it has been answered.
    Popup().ShowSmallYesNoPopup("Ride on?", "Question", nullptr, "");
    BreakTheFolder();
    ASSERT_FALSE(SaveAChange());
    EXPECT_TRUE(Tells("Ride on?"));
    Tap("BTN_YES");
    Step();
    EXPECT_TRUE(Tells(kNotAFolder));

    // The news takes the place of the notice before that was tapped, so the notice counts as
    // unread and returns once the news is closed.
    Popup().ShowSmallInfoPopup("Gold!", "News");
    Tap("BG_LAYER");
    Step();
    EXPECT_TRUE(Tells(kNotAFolder));

    // The new scene's screen keeps pointers away until it has been answered.
    WriteContent("Scenes/Gate.json", "{}");
    LoadScene("Gate");
    // While sprite input is locked no tap could close the notice, so it stays away for these five
    // frames and appears after Unlock.
    Gui::SpriteInput().Lock();
    Step(5);
    EXPECT_FALSE(PopUpController::IsShowing());
    Gui::SpriteInput().Unlock();
    Step();
    EXPECT_TRUE(Tells(kNotAFolder));

    Tap("BG_LAYER");
    Step(5);
    EXPECT_FALSE(PopUpController::IsShowing());
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("could not write")));
}

TEST_F(UnsavedCareerNoticeTest, TheCauseIsToldInThePlayersLanguageAndInTheSystemsWordsWhenItHasNone) {
    Localization::SetLanguage("de");
    const std::string folder = Files::DataFolder();
    const std::string career = folder + "/preferences.json";
    // A name of 300 letters is longer than the 255 bytes that common Linux file systems allow,
    // which gives ENAMETOOLONG.
    const std::string tooLong = folder + "/" + std::string(300, 'n');
    constexpr std::string_view kNotSaved = "Dein Fortschritt kann nicht in";
    constexpr std::string_view kNotRead = "konnte nicht gelesen werden";
    // A named pipe exists at the path but is no regular file. mkfifo fails if the name is taken,
    // so the old career is removed first.
    const auto aPipe = [&] {
        std::filesystem::remove(career);
        ASSERT_EQ(mkfifo(career.c_str(), 0600), 0);
    };
    // The second step matters as much as the first: Load makes Preferences forget the failed
    // reading, without which the check after the mending would not be able to save.
    const auto removeIt = [&] {
        std::filesystem::remove(career);
        Preferences::Load();
    };
    // Shared by two lambdas of one entry below: breakIt opens the folder and mendIt closes it,
    // which also releases the lock.
    int heldElsewhere = -1;
    // One cause with its remedy. The text in told is owned, as some are put together from paths;
    // notice is a view, so it may refer to literals and constants but not to a temporary string.
    struct Way {
        std::function<void()> breakIt;
        std::function<void()> mendIt;
        std::string told;
        std::string_view notice;
    };
    const Way ways[] = {
        {BreakTheFolder, MendTheFolder, "ein Teil dieses Pfads ist eine Datei, kein Ordner", kNotSaved},
        {aPipe, removeIt, "die Karriere dort ist keine gewöhnliche Datei", kNotSaved},
        {[&] { Files::SetDataFolder(tooLong); }, [&] { Files::SetDataFolder(folder); }, std::strerror(ENAMETOOLONG),
         kNotSaved},
        // The same causes, put as a reading that failed.
        {[&] {
             aPipe();
             Preferences::Load();
         },
         removeIt, career + " konnte nicht gelesen werden: sie ist keine gewöhnliche Datei.", kNotRead},
        {[&] {
             std::filesystem::remove(career);
             // The link's target is relative and names the link itself, so following it never ends
             // and the system reports ELOOP.
             std::filesystem::create_symlink("preferences.json", career);
             Preferences::Load();
         },
         removeIt, std::strerror(ELOOP), kNotRead},
        {[&] {
             ASSERT_TRUE(Files::WriteAtomically(career, "{}"));
             // Grows the file to 1,073,741,824 bytes without writing them, so it is refused for
             // its size and not for its content.
             std::filesystem::resize_file(career, 1 << 30);
             Preferences::Load();
         },
         removeIt, "sie ist viel größer, als eine Karriere sein kann", kNotRead},
        // Another program holds the folder, which this game could not hold as it started.
        {[&] {
             BreakTheFolder();
             Preferences::Load(true);
             MendTheFolder();
             std::filesystem::create_directories(folder);
             // A flock belongs to the opened file description, so this second opening conflicts
             // with the game's own even within one process, just as another program's would.
             heldElsewhere = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
             flock(heldElsewhere, LOCK_EX);
         },
         [&] { close(heldElsewhere); }, "die Karriere dort ist in einem anderen Programm geöffnet", kNotSaved},
        {[&] {
             // Loading with no career there comes first; the file written afterwards is then one
             // that the game has not read and must not overwrite.
             removeIt();
             ASSERT_TRUE(Files::WriteAtomically(career, "{}"));
         },
         removeIt, "Seit dem Start des Spiels ist in " + folder + " eine Karriere aufgetaucht",
         "Starte das Spiel neu, um sie zu spielen"},
    };
    // ASSERT_FALSE ends the test at the first entry that does not fail as planned. The save after
    // mendIt proves the cause is gone and lets the notice speak again for the next entry.
    for (const auto& [breakIt, mendIt, told, notice] : ways) {
        breakIt();
        ASSERT_FALSE(SaveAChange()) << told;
        EXPECT_TRUE(Tells(told));
        EXPECT_TRUE(Tells(notice)) << told;
        Tap("BG_LAYER");
        mendIt();
        ASSERT_TRUE(Preferences::Save());
        Step();
    }
    TakeErrors();
}

TEST_F(UnsavedCareerNoticeTest, WhatIsNotSavedDuringARunIsToldOnceTheRunIsOver) {
    const std::string career = Preferences::FilePath();
    const std::pair<std::function<void()>, std::string> ways[] = {
        {[&] {
             BreakTheFolder();
             ASSERT_FALSE(SaveAChange());
         },
         std::string(kNotAFolder)},
        {[&] {
             // The folder is still a file from the entry before, so this has to clear it before a
             // pipe can be placed inside.
             MendTheFolder();
             std::filesystem::create_directories(Files::DataFolder());
             ASSERT_EQ(mkfifo(career.c_str(), 0600), 0);
             Preferences::Load();
         },
         career + " could not be read"},
    };
    WriteContent("Scenes/Results.json", "{}");
    for (const auto& [breakIt, told] : ways) {
        // The game is disabled as it is made, so it marks a run as active without playing one.
        TQGame& run = Scenes::Create("Run").AddComponent<TQGame>([](TQGame& made) { made.SetEnabled(false); });
        TQWorldInfo::Instance()->setActiveGame(&run);
        breakIt();
        // Sixty frames are far more than the notice needs elsewhere, so its silence here comes
        // from the run and not from a short wait.
        Step(60);
        EXPECT_FALSE(PopUpController::IsShowing()) << told;

        // Loading the next scene is what ends the run; the failure itself still stands, and now it
        // is told.
        LoadScene("Results");
        Step();
        EXPECT_TRUE(Tells(told));
        Tap("BG_LAYER");
    }
    std::filesystem::remove(career);
    Preferences::Load();
    EXPECT_THAT(TakeErrors(), Each(AnyOf(HasSubstr("could not write"), HasSubstr("cannot be read"))));
}

TEST_F(UnsavedCareerNoticeTest, ACareerOpenInAnotherGameIsToldAndNeverSavedOver) {
    OtherGame first(1);
    ASSERT_TRUE(first.Holds());
    Preferences::Load(true);
    Step();
    EXPECT_TRUE(Tells(Localization::Text("popup_career_open_text")));
    Tap("BG_LAYER");

    EXPECT_FALSE(SaveAChange());
    EXPECT_FALSE(PopUpController::IsShowing());
    // Loading again drops what is held in memory, so the two checks below look at the file: the
    // other game's value is still there and the change made here is not.
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("career"), 1);
    EXPECT_FALSE(Preferences::Has("changes"));
}

TEST_F(UnsavedCareerNoticeTest, WhatIsSetAsideIsToldOnceInThePlayersLanguageWithWhereWhatWasReadIsKept) {
    Localization::SetLanguage("de");
    const std::string career = Preferences::FilePath();
    std::filesystem::create_directories(Files::DataFolder());
    // The two keys come to light at different times. ZZZ holds a boolean and is noticed on
    // loading; the number in TRACK_0SCORE is noticed when it is asked for as a string further
    // down.
    ASSERT_TRUE(Files::WriteAtomically(career, R"({"TRACK_0SCORE": 1, "ZZZ": true})"));
    Preferences::Load();
    Step();
    EXPECT_TRUE(Tells("Ein Teil deiner Karriere war so nicht verwendbar: eine Spieleinstellung."));
    EXPECT_TRUE(Tells(career + ".backup"));
    Tap("BG_LAYER");
    EXPECT_TRUE(SaveAChange());
    EXPECT_FALSE(PopUpController::IsShowing());

    // What is set aside later in the run is told as well.
    EXPECT_EQ(Preferences::GetString("TRACK_0SCORE", "none"), "none");
    Step();
    // The part told before is named again together with the new one, as both are kept in the same
    // copy.
    EXPECT_TRUE(Tells("eine Spieleinstellung, deine lokalen Bestenlisten."));
    Tap("BG_LAYER");
    Step(5);
    EXPECT_FALSE(PopUpController::IsShowing());

    // This is no JSON at all, so the career as a whole counts as damaged and is kept under
    // .damaged instead of .backup.
    ASSERT_TRUE(Files::WriteAtomically(career, "career = 1, cut o"));
    Preferences::Load();
    Step();
    EXPECT_TRUE(Tells(career + " konnte nicht gelesen werden: sie ist beschädigt"));
    EXPECT_TRUE(Tells(career + ".damaged"));
    Tap("BG_LAYER");
    Step(5);
    EXPECT_FALSE(PopUpController::IsShowing());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is damaged")));
}

TEST_F(UnsavedCareerNoticeTest, ThePartsAreListedWithTheCommaOfThePlayersLanguage) {
    Localization::SetLanguage("ja");
    std::filesystem::create_directories(Files::DataFolder());
    ASSERT_TRUE(Files::WriteAtomically(Preferences::FilePath(), R"({"TRACK_0SCORE": "x", "ZZZ": [], "PROFILES": 5})"));
    Preferences::Load();
    // Asking for a string as a number, and below for a number as a string, is what makes these two
    // keys count as set aside. ZZZ needs no such call.
    Preferences::GetInt("TRACK_0SCORE");
    Preferences::GetString("PROFILES");
    Step();
    EXPECT_TRUE(Tells("ゲームの設定、ローカルのハイスコア、プロフィール。"));
    Tap("BG_LAYER");
    Step(5);
    EXPECT_FALSE(PopUpController::IsShowing());
}

TEST_F(UnsavedCareerNoticeTest, EachCauseIsToldInTurnWhenThereIsMoreThanOne) {
    // The other game takes hold before Load, and the same file holds a value of an unusable kind,
    // so one reading yields two causes. They come up one after the other, the second a frame after
    // the first is closed.
    OtherGame first(1);
    ASSERT_TRUE(first.Holds());
    ASSERT_TRUE(Files::WriteAtomically(Preferences::FilePath(), R"({"career": 1, "ZZZ": true})"));
    Preferences::Load(true);
    Step();
    EXPECT_TRUE(Tells(Localization::Text("popup_career_open_text")));
    Tap("BG_LAYER");
    Step();
    EXPECT_TRUE(Tells("could not be used as it was: a game setting."));
    Tap("BG_LAYER");
    Step(5);
    EXPECT_FALSE(PopUpController::IsShowing());
}

TEST_F(UnsavedCareerNoticeTest, WhatIsSetAsideIsNamedInThePlayersWordsEachOnce) {
    // Keys as a file edited by hand may hold them: very long, with control characters, and many of one kind.
    const std::string longKey(3000, 'K');
    // Eight keys in all, counting the five added below. Six of them are game settings, one belongs
    // to the high scores and one is the profile, so the notice must come down to three names.
    Json career = Json::Map({{longKey, true}, {"line\nbreaks\n\n\n\n\n\n", true}, {"PROFILES", 5}});
    for (const char* key : {"KEY_APP_RUN_COUNT", "a2", "a3", "TRACK_1NAME", "a5"})
        career[key] = Json::List();
    std::filesystem::create_directories(Files::DataFolder());
    ASSERT_TRUE(Files::WriteAtomically(Preferences::FilePath(), career.Dump()));
    Preferences::Load();
    Preferences::GetString("PROFILES");
    Step();
    ASSERT_TRUE(Tells("could not be used as it was: "));
    const std::vector<std::string> texts = Gui::ReadableTexts();
    // The leading colons pick the engine's text function; a plain Contains would mean the matcher
    // brought in from testing.
    const auto body = std::ranges::find_if(texts, [](const std::string& text) { return ::Contains(text, "used as"); });
    ASSERT_NE(body, texts.end());
    EXPECT_THAT(*body, HasSubstr("a game setting, your local high scores, your profile. That part"));
    // The notice says where the copy is kept, in a folder whose name is made at random and so may hold a key.
    std::string words = *body;
    // Searches from the start after each removal until no path is left.
    for (std::size_t at; (at = words.find(Preferences::FilePath())) != std::string::npos;)
        words.erase(at, Preferences::FilePath().size());
    for (const char* internal : {"KKKK", "\n", "KEY_APP_RUN_COUNT", "PROFILES", "a2"})
        EXPECT_THAT(words, Not(HasSubstr(internal)));
    Tap("BG_LAYER");
    Step(5);
    EXPECT_FALSE(PopUpController::IsShowing());
}

TEST_F(UnsavedCareerNoticeTest, WhatWasReadWithAReplacedCharacterOrGivenTwiceIsToldAsMendedNotSetAside) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<SnowboardPlayerProfile><playerName>SNOW\ud800FOX</playerName></SnowboardPlayerProfile>)", "your profile"},
        {"<SnowboardPlayerProfile><profileEXP>100</profileEXP><profileEXP>9100</profileEXP>"
         "<careerPoints>1</careerPoints><careerPoints>2</careerPoints></SnowboardPlayerProfile>",
         "your EXP, your career points"},
    };
    for (const auto& [document, words] : cases) {
        std::filesystem::remove_all(Files::DataFolder());
        std::filesystem::create_directories(Files::DataFolder());
        // The document goes between the quotes unescaped, so the cases above must not contain a
        // double quote.
        ASSERT_TRUE(Files::WriteAtomically(Preferences::FilePath(), fmt::format(R"({{"PROFILES": "{}"}})", document)));
        Preferences::Load();
        using TQ_SnowboardGame::SnowboardPlayerProfile;
        const auto profile = TQ_GameplayFramework::TQPlayerProfile::Load<SnowboardPlayerProfile>("PROFILES");
        ASSERT_TRUE(profile);
        // Stands in for the save that would otherwise put the copy aside; the notice is told
        // afterwards.
        Preferences::KeepWhatWasRead();
        Step();
        EXPECT_TRUE(Tells(fmt::format("held a slip that could be mended: {}. It was read", words))) << document;
        EXPECT_FALSE(Tells("set aside")) << document;
        // One check serves both cases: the first meets the name, the second the EXP.
        EXPECT_TRUE(profile->playerName == "SNOW\uFFFDFOX" || profile->profileEXP == 9100) << document;
        Tap("BG_LAYER");
        Step(5);
        EXPECT_FALSE(PopUpController::IsShowing());
    }
}

// The daily reward's record is read when a screen first looks at the calendar; what a slip cost of it is told in the
// player's words once the next save has kept the career as it was read.
TEST_F(UnsavedCareerNoticeTest, ASlipInTheDailyRewardsDaysIsToldInThePlayersWordsWithTheCopy) {
    std::filesystem::create_directories(Files::DataFolder());
    // 30 February does not exist, so that entry cannot be read as a day. The valid 18 June beside
    // it must survive.
    const std::string career = R"({"CONSUMED_DAYS": "2031-06-18 2031-02-30 2031-06-14"})";
    ASSERT_TRUE(Files::WriteAtomically(Preferences::FilePath(), career));
    Preferences::Load();
    EXPECT_TRUE(TQPlugin::ConsumedDays::Load().Contains(DateTime(2031, 6, 18)));
    EXPECT_TRUE(SaveAChange());
    EXPECT_TRUE(Tells("could not be used as it was: your daily reward streak. That part was set aside"));
    EXPECT_TRUE(Tells(Preferences::FilePath() + ".backup"));
    // The copy must match the file to the byte, including the entry that was refused.
    EXPECT_EQ(Files::Read(Preferences::FilePath() + ".backup"), career);
    Tap("BG_LAYER");
    Step(5);
    // Two notices come from one record: first what was set aside, then what was mended.
    EXPECT_TRUE(Tells("held a slip that could be mended: your daily reward streak."));
    Tap("BG_LAYER");
    Step(5);
    EXPECT_FALSE(PopUpController::IsShowing());
}

// Each of the daily reward's keys, holding a value of another kind, is found as the career is read at the start and
// named as the streak, with a key of no other part beside it to show that the two are told apart.
TEST_F(UnsavedCareerNoticeTest, AValueOfAnotherKindInAnyOfTheDailyRewardsKeysIsNamedAsItsStreak) {
    // Most of these keys hold numbers, so the text "6" is the wrong kind for them. The last one
    // holds text and gets the number 6 instead.
    const Json text(std::string("6"));
    const std::pair<std::string, Json> cases[] = {
        {"INITIAL_DATEMONTH", text},
        {"LAST_CONSUME_DATEYEAR", text},
        {"LAST_CONSUME_FOUND_AHEAD_DATEDAY", text},
        {"CONSECUTIVE_CONSUME_COUNT", text},
        {"CONSUMED_DAYS_TIME_BASE", Json(6)},
    };
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key);
        std::filesystem::remove_all(Files::DataFolder());
        std::filesystem::create_directories(Files::DataFolder());
        // The second key differs from INITIAL_DATEMONTH by one letter at its end. It must be named
        // as a game setting, which shows that keys are not matched by their beginning.
        const Json career(Json::Members{{key, value}, {"INITIAL_DATEMONTHS", text}});
        ASSERT_TRUE(Files::WriteAtomically(Preferences::FilePath(), career.Dump()));
        Preferences::Load();
        Step(); // a career with nothing yet found in it, so that what is found next is told again
        // Reads the streak's keys as a start would, so the wrong kind is found without opening the
        // calendar. The GetInt below does the same for the neighbouring key.
        TQPlugin::TQDailyReward::ReadItsKeys();
        Preferences::GetInt("INITIAL_DATEMONTHS");
        Preferences::KeepWhatWasRead();
        Step();
        EXPECT_TRUE(Tells("could not be used as it was: your daily reward streak, a game setting. That part"));
        Tap("BG_LAYER");
        Step(5);
        EXPECT_FALSE(PopUpController::IsShowing());
    }
}

/// A part told as mended that a getter then finds of another type is told as set aside, and what else the mended notice
/// named is not told again.
TEST_F(UnsavedCareerNoticeTest, APartFoundGraverAfterItWasToldIsToldOnceMoreAloneAndTheRestNotAgain) {
    std::filesystem::create_directories(Files::DataFolder());
    // Both keys stand twice in the file, which counts as a slip that can be mended.
    ASSERT_TRUE(Files::WriteAtomically(Preferences::FilePath(), R"({"LastReviewPrompt": 1, "LastReviewPrompt": 2, )"
                                                                R"("KEY_APP_RUN_COUNT": 1, "KEY_APP_RUN_COUNT": 3})"));
    Preferences::Load();
    Preferences::KeepWhatWasRead();
    int mended = 0, setAside = 0;
    // Round 0 shows the mended notice. Round 1 asks for a number as a string and brings the graver
    // one. Rounds 2 and 3 must add nothing, so both sums end at 1.
    for (int round = 0; round < 4; ++round) {
        if (round == 1)
            Preferences::GetString("LastReviewPrompt");
        Step(5);
        mended += Tells("could be mended");
        setAside += Tells("could not be used as it was");
        // Tap fails the test if nothing can be pressed, so it has to be skipped in the silent
        // rounds.
        if (PopUpController::IsShowing())
            Tap("BG_LAYER");
    }
    EXPECT_EQ(mended, 1);
    EXPECT_EQ(setAside, 1);
}

TEST_F(UnsavedCareerNoticeTest, APartOfTheProfileThatCouldNotBeReadIsToldOnceWithTheCopyThatTheNextSaveMakes) {
    std::filesystem::create_directories(Files::DataFolder());
    const std::string career =
        R"({"PROFILES": "<SnowboardPlayerProfile><profileEXP>9100</profileEXP><playerName>SNOW<FOX</playerName>)"
        R"(</SnowboardPlayerProfile>"})";
    ASSERT_TRUE(Files::WriteAtomically(Preferences::FilePath(), career));
    Preferences::Load();
    using TQ_SnowboardGame::SnowboardPlayerProfile;
    const auto profile = TQ_GameplayFramework::TQPlayerProfile::Load<SnowboardPlayerProfile>("PROFILES");
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->profileEXP, 9100);
    // Until the save that keeps what was read, where it is kept is not known.
    Step(5);
    EXPECT_FALSE(PopUpController::IsShowing());
    // This save first puts the file aside as it was read, and with that the notice can say where
    // the copy is.
    profile->Save();
    Step(5);
    EXPECT_TRUE(Tells("could not be used as it was: your name."));
    // The stop after .backup is the end of the sentence, so the path shown has no further ending.
    EXPECT_TRUE(Tells(Preferences::FilePath() + ".backup."));
    EXPECT_EQ(Files::Read(Preferences::FilePath() + ".backup"), career);
    Tap("BG_LAYER");
    EXPECT_TRUE(SaveAChange());
    EXPECT_FALSE(PopUpController::IsShowing());
}

TEST_F(UnsavedCareerNoticeTest, AValueBeyondItsBoundsIsToldAsPutAtTheBound) {
    using TQ_SnowboardGame::SnowboardPlayerProfile;
    // Starts from a new profile's own XML, so apart from the one value replaced below the document
    // is as the game writes it.
    std::string document =
        TQ_GameplayFramework::Support::TQXMLSerialization::ToXML(SnowboardPlayerProfile("PROFILES").Record());
    const std::string exp = "<profileEXP>2750</profileEXP>";
    // Must hold before the replacement: if a new profile's EXP were no longer 2750, find would
    // return npos and replace would throw.
    ASSERT_THAT(document, HasSubstr(exp));
    document.replace(document.find(exp), exp.size(), "<profileEXP>1e30</profileEXP>");
    std::filesystem::create_directories(Files::DataFolder());
    // The XML is stored through Json and Dump, which escape any quotes it contains.
    ASSERT_TRUE(Files::WriteAtomically(Preferences::FilePath(), Json::Map({{"PROFILES", document}}).Dump()));
    Preferences::Load();
    const auto profile = TQ_GameplayFramework::TQPlayerProfile::Load<SnowboardPlayerProfile>("PROFILES");
    ASSERT_TRUE(profile);
    // 1e30 is not thrown away but brought down to the highest EXP allowed, and so it has a wording
    // of its own, apart from what is set aside.
    EXPECT_EQ(profile->profileEXP, TQ_SnowboardGame::SnowboardConst::MAX_EXP);
    Step();
    EXPECT_TRUE(Tells("beyond what it can hold: your EXP. It was put at the nearest value"));
    EXPECT_FALSE(Tells("set aside"));
    Tap("BG_LAYER");
    Step(5);
    EXPECT_FALSE(PopUpController::IsShowing());
}

TEST_F(UnsavedCareerNoticeTest, WhatWasReadIsNotToldAgainInAnotherLanguage) {
    std::filesystem::create_directories(Files::DataFolder());
    ASSERT_TRUE(Files::WriteAtomically(Preferences::FilePath(), R"({"career": 1, "ZZZ": true})"));
    Preferences::Load();
    Step();
    EXPECT_TRUE(Tells("could not be used as it was: a game setting."));
    Tap("BG_LAYER");
    // The same notice would read differently in German; a change of wording must not count as
    // something new to tell.
    Localization::SetLanguage("de");
    Step(5);
    EXPECT_FALSE(PopUpController::IsShowing());
}

TEST_F(UnsavedCareerNoticeTest, WhatIsSetAsideIsToldAtOnceWhenNoCopyOfTheCareerCanBeMade) {
    // The padding alone takes 131,072 bytes, twice the 65,536 given to the disk below, so a second
    // copy cannot fit.
    const std::string career = fmt::format(R"({{"career": 1, "ZZZ": true, "long": "{}"}})", std::string(1 << 17, ' '));
    std::filesystem::create_directories(Files::DataFolder());
    ASSERT_TRUE(Files::WriteAtomically(Preferences::FilePath(), career));
    {
        // The block limits the shortage to Load. When SaveAChange is called later there is room
        // again, and it has to refuse for the missing copy, not for lack of space.
        const NearlyFullDisk disk(1 << 16);
        Preferences::Load();
    }
    Step();
    // Nothing is saved over the career then, so it still holds what was set aside.
    EXPECT_TRUE(Tells("a game setting. That part was set aside"));
    EXPECT_TRUE(Tells("is kept in " + Preferences::FilePath() + "."));
    Tap("BG_LAYER");
    EXPECT_FALSE(SaveAChange());
    EXPECT_EQ(Files::Read(Preferences::FilePath()), career);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not write"), HasSubstr("could not be kept"),
                                          HasSubstr("nothing was saved")));
    std::filesystem::remove(Preferences::FilePath());
    Preferences::Load();
}

TEST_F(UnsavedCareerNoticeTest, ACareerThatCannotBeReadIsToldAtStartAndNoRetryIsPromised) {
    const std::string career = Preferences::FilePath();
    std::filesystem::create_directories(Files::DataFolder());
    // The career is a pipe from the start, so reading it fails before any save has been tried.
    ASSERT_EQ(mkfifo(career.c_str(), 0600), 0);
    Preferences::Load();
    Step();
    EXPECT_TRUE(Tells(career + " could not be read: it is not a regular file."));
    Tap("BG_LAYER");

    EXPECT_FALSE(SaveAChange());
    EXPECT_FALSE(PopUpController::IsShowing());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be read"), HasSubstr("nothing was saved")));
    // A save that writes a new file and renames it would have replaced the pipe, so its presence
    // proves that nothing was written over it.
    EXPECT_TRUE(std::filesystem::is_fifo(career));
    std::filesystem::remove(career);
    Preferences::Load();
}

TEST_F(UnsavedCareerNoticeTest, ASaveThatALinkLeadsOutOfTheGamesFoldersIsToldInThePlayersLanguage) {
    // The career's link is swapped all the while with one into another game's folder, until a save meets it there
    // only as it writes.
    Localization::SetLanguage("de");
    const std::string mine = TempFolder() + "/mine";
    const std::string theirs = TempFolder() + "/theirs";
    OtherGame other(1, theirs);
    ASSERT_TRUE(other.Holds());
    ASSERT_TRUE(Files::WriteAtomically(mine + "/preferences.json", R"({"career": 2})"));
    const std::string career = Preferences::FilePath();
    std::filesystem::create_directories(Files::DataFolder());
    std::filesystem::create_symlink(mine + "/preferences.json", career);
    // A second link stands ready beside the career's own. Both names have to exist, since
    // RENAME_EXCHANGE swaps two entries in one step and so never leaves the career missing.
    std::filesystem::create_symlink(theirs + "/preferences.json", career + ".elsewhere");
    Preferences::Load(true);
    std::atomic<bool> swaps = true;
    std::thread swapper([&] {
        // The flag is looked at after each pair of swaps, so their number is even and the career's
        // link leads to the game's own folder again once the thread ends.
        while (swaps)
            for (int twice = 0; twice < 2; ++twice)
                renameat2(AT_FDCWD, career.c_str(), AT_FDCWD, (career + ".elsewhere").c_str(), RENAME_EXCHANGE);
    });
    constexpr int kMostSaves = 20'000;
    int saves = 0;
    for (; saves < kMostSaves; ++saves) {
        // A new number each time gives every save something to write.
        Preferences::SetInt("changes", saves);
        // SaveFailure is looked at after a save that failed, never after one that worked. Failures
        // with another code do not end the loop, as the one wanted is met while writing.
        if (!Preferences::Save() && Preferences::SaveFailure()->Code() == Files::kNotHeld)
            break;
    }
    swaps = false;
    // The thread must be joined before the ASSERT below: leaving the test with it still joinable
    // would end the whole program. It also uses locals of this test by reference.
    swapper.join();
    ASSERT_LT(saves, kMostSaves) << "no save met the link only as it wrote";
    Step(5);
    EXPECT_TRUE(Tells(Localization::Text("popup_save_failed_not_held")));
    EXPECT_TRUE(Tells("Dein Fortschritt kann nicht in"));
    TakeErrors();
    // Reads the career through its restored link, so the failure does not linger in Preferences.
    Preferences::Load();
}

} // namespace
