/*
 * Checks that a player's career comes through saving, damage and restarts: the profile, kept as
 * one XML text under PROFILES in the preferences, and the local leaderboards, kept there under
 * separate keys. A typical test changes the profile or writes raw text into the preferences, calls
 * Relaunch to start up again on what was stored, and compares what was read with what Preferences
 * tells as set aside, put at its bound or mended. Those lists tell of the latest start, so they
 * are read before the next one. A few tests cover the start-up itself, the loadout and the volume
 * fades.
 */
#include "CareerFixture.h"
#include "common/DateTime.h"
#include "common/TQXMLSerialization.h"
#include "engine/core/Files.h"
#include "engine/core/Localization.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardPlayerInfo.h"
#include "gamedata/profile/SnowboardLocalLeaderboard.h"
#include "support/MangledTexts.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TQ_GameplayFramework::Support::TQXMLSerialization;

struct Career : CareerFixture {
    Career() {
        Screen::SetSize(1920, 1080);
        SnowboardConst::InitGlobal();
    }

    // The same text that Save stores under PROFILES, so comparing two of these compares whole
    // careers, including fields that a test does not name.
    static std::string Document() { return TQXMLSerialization::ToXML(Profile().Record()); }

    // Fills the profile with values that a careless round trip would spoil: a name with a letter
    // outside ASCII and with characters that XML escapes, 5,000,000,000 points that do not fit in
    // 32 bits, a lower score after a higher one, and 0.4f / 9.0f, which has no short decimal form.
    // Quick play must not be the mode here, since objectives go elsewhere in it.
    static void PlayAWhile() {
        SnowboardPlayerProfile& profile = Profile();
        profile.playerName = "Zoë & <co>";
        profile.profileLanguage = "DE";
        profile.hasCheckedAge = profile.hasDoneTutorialTask3 = true;
        profile.AddEXP(50);
        profile.AddCareerPoints(5'000'000'000);
        profile.SetHighScoreForLevel("DB_FREESTYLE_ALPS_01", 1234);
        profile.SetHighScoreForLevel("DB_FREESTYLE_ALPS_01", 99);
        profile.SetItemPickupByIndexForLevel("DB_FREESTYLE_ALPS_01", 2, true);
        profile.SetCharacterSpin("DB_CHARACTER_ZOEY", 0.4f / 9.0f);
        profile.AddNewBoardPurchase("snowboard_07");
        profile.SetObjectiveUnlocked("DB_FREESTYLE_ALPS1_ACHIEVEMENT_02");

        SnowboardObjectiveDefinition letters;
        letters.achievement = "Letters";
        letters.objectiveType = SnowboardObjectiveDefinition::eObjectiveType::zemik_letters;
        profile.quickplayProgress.push_back(SnowboardQuickplayObjectiveHelper::CreateNewProgress(letters));
    }
};

TEST_F(Career, TheFirstRunStartsOneAndIsCountedOnce) {
    // The fixture has already started up, so this second call returns false and leaves the run
    // count at 1.
    EXPECT_FALSE(SnowboardConst::InitGlobal());
    EXPECT_EQ(SnowboardConst::APP_RUN_COUNT, 1);
    EXPECT_EQ(SnowboardConst::FIRST_RUN_DATE().Year(), DateTime::Now().Year());
    EXPECT_NEAR(SnowboardConst::DELTA_RATIO, 1.0556f, 0.0001f);
    EXPECT_EQ(SnowboardConst::UI_PREFAB_BASE_PATH, "Prefabs/UI/1280/");

    for (const char* element :
         {"<profileName>PROFILES<", "<profileEXP>2750<", "<currentCharacterID>DB_CHARACTER_FRED<",
          "<currentBoardID>snowboard_01<", "<multiplayerTrackID>DB_FREESTYLE_ROCKIES_01<",
          "<bigAirTrackID>DB_BIGAIR_ROCKIES_01<", "<sfxLevel>MEDIUM<", "<hasShownUpdatePopup>true<"})
        EXPECT_THAT(Document(), HasSubstr(element));
}

TEST_F(Career, RunsAreCountedOnFromWhereverAFileLeftTheCount) {
    // The largest int stays as it is, since one more would overflow; 41 goes on to 42.
    for (const auto& [stored, counted] :
         {std::pair{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}, {41, 42}}) {
        Preferences::SetInt(SnowboardConst::KEY_APP_RUN_COUNT, stored);
        ASSERT_TRUE(Preferences::Save());
        Relaunch();
        EXPECT_EQ(SnowboardConst::APP_RUN_COUNT, counted) << stored;
    }
}

TEST_F(Career, SurvivesSaveAndLoad) {
    PlayAWhile();
    const std::string before = Document();
    Profile().Save();
    Relaunch();

    EXPECT_EQ(Document(), before);
    EXPECT_EQ(SnowboardConst::APP_RUN_COUNT, 2);
    EXPECT_EQ(Localization::Language(), "de");
    EXPECT_EQ(TQWorldInfo::Instance()->GetMainPlayer()->GetName(), "Zoë & <co>");
    EXPECT_EQ(Profile().careerPoints, 5'000'000'000);
    EXPECT_EQ(Profile().GetLevelProgress("DB_FREESTYLE_ALPS_01").highScore, 1234);
    EXPECT_TRUE(Profile().GetLevelProgress("DB_FREESTYLE_ALPS_01").IsItemUnlocked(2));
    // Compared exactly, not nearly: the text has to carry enough digits to give back the same
    // float.
    EXPECT_EQ(Profile().GetCharacterProgress("DB_CHARACTER_ZOEY").spinUpgradeStat, 0.4f / 9.0f);
    EXPECT_THAT(Profile().quickplayProgress.at(0).DeserializeMetadata().value().PickedUpLetters, testing::IsEmpty());
}

TEST_F(Career, AnUnreadableOneIsBackedUpBeforeItIsReplaced) {
    Profile().profileEXP = 4000;
    Profile().Save();
    // The first 300 bytes still hold profileEXP, so the 4,000 can be read from the cut text;
    // whatever followed is gone.
    const std::string cutOff = Document().substr(0, 300);
    // One cut off gives what it holds; one in which nothing of a profile can be found starts a new career.
    for (const std::string& stored : {cutOff, cutOff, std::string("<Other/>")}) {
        Preferences::SetString("PROFILES", stored);
        Relaunch();
        if (stored == cutOff) {
            // For the cut text a part below PROFILES is told as lost, while PROFILES itself counts
            // as mended. From the Other document nothing could be read, so PROFILES as a whole is
            // set aside and an error is raised.
            EXPECT_THAT(Preferences::SetAsideParts(), ElementsAre(testing::StartsWith("PROFILES/")));
            EXPECT_THAT(Preferences::MendedParts(), ElementsAre("PROFILES"));
            EXPECT_EQ(Profile().profileEXP, 4000);
        } else {
            EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("XML deserialization error!")));
            EXPECT_THAT(Preferences::SetAsideParts(), ElementsAre("PROFILES"));
        }
        Profile().Save();
    }
    Relaunch();
    EXPECT_EQ(Profile().profileEXP, 2750);
    // The cut text was stored twice but takes one backup, so the Other document is number 2, not
    // 3.
    EXPECT_EQ(Preferences::GetString("PROFILES_BACKUP1"), cutOff);
    EXPECT_EQ(Preferences::GetString("PROFILES_BACKUP2"), "<Other/>");
}

/// The profile is saved under the name that it was read from, which is what the next start reads: a document that names
/// it otherwise, or not at all, or whose name holds a slip, keeps what is earned after it.
TEST_F(Career, AProfileThatNamesItselfOtherwiseIsSavedWhereItWasRead) {
    Profile().profileEXP = 4000;
    Profile().Save();
    const std::string saved = Document();
    const std::string named = "<profileName>PROFILES</profileName>";
    ASSERT_THAT(saved, HasSubstr(named));
    std::size_t lost = 0, untold = 0;
    for (const std::string name : {"", "<profileName>Default</profileName>", "<profileName>PRO<FILES</profileName>"}) {
        std::string document = saved;
        document.replace(document.find(named), named.size(), name);
        Preferences::SetString("PROFILES", document);
        Relaunch();
        // What the next save changes is told: a name that is not kept, as one that a slip cost.
        std::vector<std::string> told = Preferences::SetAsideParts();
        std::ranges::copy(Preferences::MendedParts(), std::back_inserter(told));
        // A name left out costs nothing and is not told; the other two have to be told as
        // profileName and nothing else.
        untold +=
            told != (name.empty() ? std::vector<std::string>{} : std::vector<std::string>{"PROFILES/profileName"});
        Profile().profileEXP += 100;
        Profile().Save();
        Relaunch();
        // The added 100 has to be there after another start. It would be lost if the save went to
        // Default, a key that the next start does not read.
        lost += Profile().profileEXP != 4100 || Preferences::Has("Default");
        Profile().profileEXP = 4000;
        Profile().Save();
        Preferences::Remove("Default");
        TakeErrors();
    }
    EXPECT_EQ(std::tuple(lost, untold), std::tuple(0u, 0u));
}

/// Of a field given twice whose later value a slip costs, the earlier is read, and the field is told as set aside: the
/// value that the player wrote last is lost, which a mend would not say. One whose later value is put at its bound is
/// told so, not as mended. What the earlier value cost is not told of the later one, which is read as it was written.
TEST_F(Career, AFieldGivenTwiceIsToldAsTheGravestOfWhatItsLaterValueCost) {
    // In rising gravity: a value lost outright outweighs one moved to its bound, which outweighs a
    // mere repetition.
    enum Told { Mended, AtBound, SetAside };
    const struct {
        const char* earlier;
        const char* later;
        std::int64_t read;
        Told told;
    } cases[] = {{"100", "9100", 9100, Mended},
                 {"100", "91<00", 100, SetAside},
                 {"100", "abc", 100, SetAside},
                 {"100", "1e400", 100, SetAside},
                 {"100", "999999999999", SnowboardConst::MAX_EXP, AtBound},
                 {"100", "-5", 0, AtBound},
                 {"999999999999", "9100", 9100, Mended},
                 {"-5", "9100", 9100, Mended},
                 {"91<00", "9100", 9100, Mended},
                 {"abc", "9100", 9100, Mended},
                 {"100</profileEXP><profileEXP>abc", "9100", 9100, Mended},
                 {"-5", "999999999999", SnowboardConst::MAX_EXP, AtBound},
                 {"999999999999", "abc", SnowboardConst::MAX_EXP, SetAside}};
    std::size_t wrong = 0;
    // Take 100 and then 91 followed by a stray bracket: the later value is lost, so 100 is read
    // and the field is set aside. With 999999999999 first and 9100 second, 9100 is read and the
    // field is only mended, although the earlier value alone would have been put at its bound.
    for (const auto& [earlier, later, read, told] : cases) {
        Preferences::SetString("PROFILES", fmt::format("<SnowboardPlayerProfile><profileEXP>{}</profileEXP><playerName>"
                                                       "SNOW</playerName><profileEXP>{}</profileEXP>"
                                                       "</SnowboardPlayerProfile>",
                                                       earlier, later));
        Relaunch();
        const std::vector<std::string> part{"PROFILES/profileEXP"}, none;
        // Each of the three lists has to hold exactly this part or nothing, so a field told in two
        // lists is wrong as well.
        wrong += Profile().profileEXP != read || Preferences::SetAsideParts() != (told == SetAside ? part : none) ||
                 Preferences::PutAtBoundParts() != (told == AtBound ? part : none) ||
                 Preferences::MendedParts() != (told == Mended ? part : none);
        TakeErrors();
    }
    EXPECT_EQ(wrong, 0u);
}

/// A field is told by its place, which two tracks share: one given twice on one track does not take back what a slip
/// cost of the same field on another, whichever comes first.
TEST_F(Career, AFieldGivenTwiceInOneEntryOfAListLeavesWhatWasToldOfAnother) {
    const std::string lost = "<SnowboardLevelProgress><ID>A</ID><highScore>abc</highScore></SnowboardLevelProgress>";
    const std::string twice =
        "<SnowboardLevelProgress><ID>B</ID><highScore>1</highScore><highScore>2</highScore></SnowboardLevelProgress>";
    // And a field taken back for being given again leaves what was told of another given twice between its two.
    const std::string interleaved = "<levelProgresses>" + lost +
                                    "</levelProgresses><profileEXP>abc</profileEXP>"
                                    "<levelProgresses>" +
                                    twice + lost + "</levelProgresses><profileEXP>7</profileEXP>";
    for (const std::string& fields : {"<levelProgresses>" + lost + twice + "</levelProgresses>",
                                      "<levelProgresses>" + twice + lost + "</levelProgresses>", interleaved}) {
        Preferences::SetString("PROFILES", "<SnowboardPlayerProfile>" + fields + "</SnowboardPlayerProfile>");
        Relaunch();
        EXPECT_EQ(Profile().GetLevelProgress("B").highScore, 2) << fields;
        // One entry is expected even for the interleaved text, where track A's score is lost
        // twice: a part is told by its place and listed once.
        EXPECT_THAT(Preferences::SetAsideParts(), ElementsAre("PROFILES/levelProgresses/highScore")) << fields;
        const std::vector<std::string> twiceOver{"PROFILES/levelProgresses", "PROFILES/profileEXP"}, none;
        // The score given twice on track B is not among the mended, since the same place is
        // already told as set aside. In the interleaved text the list and profileEXP both come
        // twice, and the 7 that follows takes back the loss of abc.
        EXPECT_EQ(Preferences::MendedParts(), fields == interleaved ? twiceOver : none) << fields;
        TakeErrors();
    }
}

TEST_F(Career, OnlyTheNewestBackupsOfUnreadableOnesAreKept) {
    // As a tool that puts back an unreadable profile before each start leaves the career.
    for (int start = 1; start <= 8; ++start) {
        Preferences::SetString("PROFILES", fmt::format("<Other{}/>", start));
        Relaunch();
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("XML deserialization error!")));
        Profile().Save();
    }
    EXPECT_THAT(Preferences::KeysStartingWith("PROFILES_BACKUP"),
                ElementsAre("PROFILES_BACKUP1", "PROFILES_BACKUP2", "PROFILES_BACKUP3", "PROFILES_BACKUP4",
                            "PROFILES_BACKUP5"));
    // Eight went in and five stay, moved down as the oldest drop out: backup 1 holds Other4 and
    // backup 5 holds Other8.
    for (int number = 1; number <= 5; ++number)
        EXPECT_EQ(Preferences::GetString(fmt::format("PROFILES_BACKUP{}", number)),
                  fmt::format("<Other{}/>", number + 3));
}

TEST_F(Career, AFailedSaveLeavesTheLastGoodOne) {
    PlayAWhile();
    Profile().Save();
    const std::string saved = Document();
    // 99 has no name that could be written, so the save has to fail as a whole instead of storing
    // a profile without this field.
    Profile().sfxLevel = static_cast<AudioLevel>(99);
    Profile().Save();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("was not saved")));
    EXPECT_EQ(Preferences::GetString("PROFILES"), saved);
}

TEST_F(Career, ADamagedDocumentIsRefusedOrReadNeverACrash) {
    PlayAWhile();
    // Trimmed, since a cut within white space at the end would leave a whole document that is
    // rightly read.
    const std::string good(Trim(Document()));
    for (const std::string& text : MangledTexts(good)) {
        try {
            // A text that is a true beginning of the document must throw ContentError; other
            // damage may be read or refused. Another kind of exception is not caught here and
            // fails the test. GetCombinedSpeed puts what was read to use, so damage that shows
            // only then is met too.
            TQXMLSerialization::FromXML<SnowboardPlayerProfile>(text).GetCombinedSpeed();
            EXPECT_FALSE(good.starts_with(text) && text != good) << "read although cut off at " << text.size();
        } catch (const ContentError&) {
        }
        // As the start-up reads it, taking what it can, and telling that it was cut off.
        try {
            SnowboardPlayerProfile profile;
            const auto told = TQXMLSerialization::ReadWhatItCan(RecordOf(profile), text);
            profile.GetCombinedSpeed();
            // Of the root's end tag, only the '>' may be missing untold: nothing is lost then.
            EXPECT_FALSE(good.starts_with(text) && text.size() + 1 < good.size() && told.empty())
                << "read untold although cut off at " << text.size();
        } catch (const ContentError&) {
        }
    }
}

TEST_F(Career, TheRepeatedFlagReadLastWins) {
    // The two tags differ in the case of their first letter but fill the same field, so the true
    // that comes second stands. The language is not in the text and keeps its default, N.
    const auto profile = TQXMLSerialization::FromXML<SnowboardPlayerProfile>(
        "<SnowboardPlayerProfile><isValidAge>false</isValidAge><IsValidAge>true</IsValidAge></SnowboardPlayerProfile>");
    EXPECT_TRUE(profile.isValidAge);
    EXPECT_EQ(profile.profileLanguage, "N");
}

TEST_F(Career, EXPStaysBetweenNothingAndTheMost) {
    for (const auto& [stored, read] : {std::pair<std::int64_t, std::int64_t>(-5, 0),
                                       {std::numeric_limits<std::int64_t>::max(), SnowboardConst::MAX_EXP}}) {
        // Set directly, past the limit that AddEXP keeps, as a stored text might hold it; the next
        // start has to bring it within bounds.
        Profile().profileEXP = stored;
        Profile().Save();
        Relaunch();
        EXPECT_EQ(Profile().profileEXP, read) << stored;
    }
    Profile().AddEXP(50);
    EXPECT_EQ(Profile().profileEXP, SnowboardConst::MAX_EXP);

    // Here the plain sum would overflow 64 bits, so AddEXP has to arrive at the limit without
    // first adding the two.
    Profile().profileEXP = std::numeric_limits<std::int64_t>::max() - 10;
    Profile().AddEXP(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Profile().profileEXP, SnowboardConst::MAX_EXP);
}

TEST_F(Career, AValueThatItsFieldCannotHoldCostsOnlyItselfAndIsTold) {
    PlayAWhile();
    Profile().Save();
    const std::string stored = Preferences::GetString("PROFILES");
    const auto spinOfZoey = [] { return Profile().GetCharacterProgress("DB_CHARACTER_ZOEY").spinUpgradeStat; };
    const auto alpsScore = [] { return Profile().GetLevelProgress("DB_FREESTYLE_ALPS_01").highScore; };
    // One damaged value: the element whose text is replaced, the new text, the place under
    // PROFILES where the loss is told, and a check of the value read. The element and the place
    // differ for fields inside a list.
    struct Case {
        const char* element;
        const char* text;
        const char* part;
        std::function<bool()> isRead;
    };
    // What a bad value becomes depends on the field and on how it is bad. 1e30 and a row of twenty
    // nines are too large and give MAX_EXP, 12.5 loses its fraction and gives 12, and nan gives 0.
    // An outfit of 3,000,000,000 gives 0 rather than the largest int, and a high score of 1e30
    // gives -1. The count of quick play events has to come out below 1,073,741,824, half the range
    // of an int, which leaves room to count on.
    const Case cases[] = {
        {"profileEXP", "1e30", "profileEXP", [] { return Profile().profileEXP == SnowboardConst::MAX_EXP; }},
        {"profileEXP", "99999999999999999999", "profileEXP",
         [] { return Profile().profileEXP == SnowboardConst::MAX_EXP; }},
        {"profileEXP", "-1e30", "profileEXP", [] { return Profile().profileEXP == 0; }},
        {"profileEXP", "12.5", "profileEXP", [] { return Profile().profileEXP == 12; }},
        {"profileEXP", "nan", "profileEXP", [] { return Profile().profileEXP == 0; }},
        {"careerPoints", "1e30", "careerPoints",
         [] { return Profile().careerPoints == SnowboardConst::MAX_CAREER_POINTS; }},
        {"careerPoints", "-5", "careerPoints", [] { return Profile().careerPoints == 0; }},
        // Counters that only grow, where adding one would overflow.
        {"completedFreestyleSessions", "2147483647", "completedFreestyleSessions",
         [] { return Profile().completedFreestyleSessions == SnowboardPlayerProfile::kMaxCountedSessions; }},
        {"completedMultiplayerSessions", "-2147483648", "completedMultiplayerSessions",
         [] { return Profile().completedMultiplayerSessions == 0; }},
        {"quickplayEventsCompleted", "2147483647", "quickplayEventsCompleted",
         [] { return Profile().quickplayEventsCompleted < std::numeric_limits<int>::max() / 2 + 1; }},
        {"characterOutfitQP", "3000000000", "characterOutfitQP", [] { return Profile().characterOutfitQP == 0; }},
        {"currentStance", "Sideways", "currentStance", [] { return Profile().currentStance == eStanceType::Regular; }},
        {"videoRecording", "", "videoRecording", [] { return Profile().videoRecording == ToggleValue::OFF; }},
        {"hasShownFireTVTip", "yes", "hasShownFireTVTip", [] { return !Profile().hasShownFireTVTip; }},
        {"spinUpgradeStat", "nan", "characterProgresses/spinUpgradeStat", [&] { return spinOfZoey() == 0.0f; }},
        {"spinUpgradeStat", "-inf", "characterProgresses/spinUpgradeStat", [&] { return spinOfZoey() == 0.0f; }},
        {"spinUpgradeStat", "1e39", "characterProgresses/spinUpgradeStat", [&] { return spinOfZoey() == 0.0f; }},
        {"highScore", "1e30", "levelProgresses/highScore", [&] { return alpsScore() == -1; }},
    };
    for (const auto& [element, text, part, isRead] : cases) {
        const std::string open = fmt::format("<{}>", element);
        // A field of the riders' records is Zoey's.
        const std::size_t record =
            std::string_view(part).starts_with("characterProgresses/") ? stored.find("_ZOEY<") : 0;
        // Searching from the rider's id finds her spin value, not that of a rider listed before
        // her. Other fields are searched from the top, so the first high score has to be the Alps
        // track's.
        const std::size_t start = stored.find(open, record) + open.size();
        std::string document = stored;
        // Replaces up to the next opening bracket, so the end tag stays: a high score of 1234
        // becomes 1e30 between the same tags.
        document.replace(start, stored.find('<', start) - start, text);
        Preferences::SetString("PROFILES", document);
        Relaunch();

        EXPECT_TRUE(isRead()) << element << " " << text;
        EXPECT_EQ(Profile().playerName, "Zoë & <co>") << element << " " << text;
        EXPECT_TRUE(Profile().GetLevelProgress("DB_FREESTYLE_ALPS_01").IsItemUnlocked(2));
        std::vector<std::string> told = Preferences::SetAsideParts();
        std::ranges::copy(Preferences::PutAtBoundParts(), std::back_inserter(told));
        EXPECT_THAT(told, ElementsAre(fmt::format("PROFILES/{}", part)));
        // The copy keeps the text as it was found, so a value that was replaced on reading can
        // still be looked up there.
        EXPECT_THAT(Files::Read(Preferences::SetAsideCopy()), testing::Optional(HasSubstr(open + text)));
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << element << " " << text;
    }

    // Text is what the career is kept as; a number in its place is no career.
    Preferences::SetInt("PROFILES", 5);
    Relaunch();
    EXPECT_EQ(Profile().playerName, "PLAYER");
    EXPECT_THAT(Preferences::SetAsideParts(), ElementsAre("PROFILES"));
    EXPECT_THAT(Files::Read(Preferences::SetAsideCopy()), testing::Optional(HasSubstr(R"("PROFILES": 5)")));
}

TEST_F(Career, ATextThatIsBadHoweverItIsBadCostsOnlyItself) {
    PlayAWhile();
    Profile().AddEXP(5'000);
    Profile().Save();
    ASSERT_TRUE(Preferences::Save());
    const std::string file = Files::DataFolder() + "/preferences.json";
    const std::string saved = *Files::Read(file);
    const int exp = Profile().profileEXP;
    // Each as the file holds it, in the player's name inside the profile text, in a key and a text beside it, and deep
    // in an object: escapes that are no character or that JSON does not know, U+0000 that XML cannot hold, escaped or
    // not, and bytes that are no UTF-8 (overlong, past U+10FFFF, a surrogate, a lone lead or follower).
    const std::string bad[] = {
        R"(\ud800)",
        R"(\udbff)",
        R"(\udc00)",
        R"(\udc00\ud800)",
        R"(\ud800\u0041)",
        R"(\ud800\n)",
        R"(\ud800\ud800)",
        R"(\u12)",
        R"(\uZZZZ)",
        R"(\x)",
        R"(\u0000)",
        std::string("\0", 1),
        "\x01",
        "\xC0\xAF",
        "\xE0\x80\xAF",
        "\xF4\x90\x80\x80",
        "\xED\xA0\x80",
        "\xFF",
        "\x80",
    };
    // The entry with a NUL is built with its length, as the literal alone would end there and give
    // an empty string, which damages nothing.
    for (const std::string& text : bad) {
        std::string career = saved;
        const std::size_t name = career.find("<playerName>") + std::string_view("<playerName>").size();
        // Two bytes go, the Z and the o, so the ë after them stays whole and the name still starts
        // with Z.
        career.replace(name, 2, "Z" + text);
        career.insert(career.rfind('}'),
                      fmt::format(R"(, "a{0}": 1, "b": "{0}", "c": {{"d": ["{0}", {{"e{0}": 2}}]}})", text));
        // The running engine has to end before the file is written, or its own save would replace
        // the damaged one.
        m_engine.reset(); // which saves
        ASSERT_TRUE(Files::WriteAtomically(file, career));
        Relaunch();
        EXPECT_EQ(Profile().profileEXP, exp) << text;
        EXPECT_TRUE(Profile().playerName.starts_with("Z")) << text << ": " << Profile().playerName;
        EXPECT_TRUE(Files::Read(Preferences::SetAsideCopy()) == career) << text << " " << Preferences::SetAsideCopy();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << text;
        Profile().Save();
        ASSERT_TRUE(Preferences::Save()) << text;
        Relaunch();
        EXPECT_EQ(Profile().profileEXP, exp) << text;
        EXPECT_THAT(Preferences::SetAsideParts(), testing::IsEmpty()) << text;
        TakeErrors();
    }
}

TEST_F(Career, ALocalScoreThatIsNoWholeNumberIsSetAsideAndTold) {
    using namespace SnowboardLocalLeaderboard;
    const std::string counter = "SCORE_KEY_LOCAL_SCORE_COUNTER_TRACK";
    // As a file edited by hand may hold them, at an index that the game never writes too.
    const std::pair<std::int64_t, const char*> entries[] = {{0, "12abc"},   {1, "99999999999999999999"}, {2, "1e3"},
                                                            {3, " +0500 "}, {3'000'000'000, "900"},      {-7, "800"}};
    // No counter is written, so the board has to find these entries by their keys.
    for (const auto& [index, score] : entries) {
        Preferences::SetString(fmt::format("{}_{}NAME", counter, index), score);
        Preferences::SetString(fmt::format("{}_{}SCORE", counter, index), score);
    }
    ASSERT_TRUE(Preferences::Save());
    Relaunch();

    const auto row = [](const char* name, std::int64_t score) {
        return testing::AllOf(testing::Field(&RecordTemplate::name, name),
                              testing::Field(&RecordTemplate::score, score));
    };
    // Best first, and equal scores by rising index: the three that are no whole numbers count as 0
    // and come last, in the order 0, 1, 2. Spaces around it, a plus sign and a leading zero do no
    // harm, so the text with 0500 is 500.
    const auto rows = testing::ElementsAre(row("900", 900), row("800", 800), row(" +0500 ", 500), row("12abc", 0),
                                           row("99999999999999999999", 0), row("1e3", 0));
    EXPECT_THAT(GetLocalScore("TRACK"), rows);
    EXPECT_THAT(Preferences::SetAsideParts(),
                ElementsAre(counter + "_0SCORE", counter + "_1SCORE", counter + "_2SCORE"));

    // Told once: the next save, which keeps what was read first, leaves them out.
    ASSERT_TRUE(Preferences::Save());
    EXPECT_THAT(Files::Read(Preferences::SetAsideCopy()), testing::Optional(HasSubstr("_2SCORE\": \"1e3\"")));
    Relaunch();
    EXPECT_THAT(GetLocalScore("TRACK"), rows);
    EXPECT_THAT(Preferences::SetAsideParts(), testing::IsEmpty());
    SaveLocalScore("NEW", "TRACK", 100, "rider_key");
    // Index 4 follows 3. The entry at 3,000,000,000 does not push the next one beyond it, as that
    // index is outside the range of an int.
    EXPECT_EQ(Preferences::GetString(counter + "_4NAME"), "NEW");
}

TEST_F(Career, ResetKeepsOnlyWhatIsNotPartOfIt) {
    PlayAWhile();
    Profile().Reset();
    // The first group keeps what PlayAWhile left, the second falls back to a new career's values.
    // hasCheckedAge and hasDoneTutorialTask3 were both set to true, and of these two only the
    // first survives.
    EXPECT_EQ(std::tuple(Profile().profileName, Profile().profileLanguage, Profile().hasCheckedAge,
                         Profile().quickplayProgress.size()),
              std::tuple("PROFILES", "DE", true, 1));
    EXPECT_EQ(
        std::tuple(Profile().playerName, Profile().profileEXP, Profile().careerPoints, Profile().hasDoneTutorialTask3),
        std::tuple("PLAYER", 2750, 0, false));
    EXPECT_FALSE(Profile().BoardIsPurchased("snowboard_07") || Profile().LevelHasProgress("DB_FREESTYLE_ALPS_01"));
}

TEST_F(Career, QuickPlayHasItsOwnRiderTrackAndObjectives) {
    PlayAWhile();
    Profile().characterIDQP = "DB_CHARACTER_TYLER";
    // The mode decides where an objective goes, so it is switched after PlayAWhile, which unlocks
    // a freestyle one. Letters matches an entry of quickplayProgress and is marked there; the
    // other name has no entry and must not slip into unlockedObjectives.
    SnowboardConst::GAME_MODE = eSnowboardGameMode::Quickplay;
    Profile().SetObjectiveUnlocked("Letters");
    Profile().SetObjectiveUnlocked("NotInThisEvent");
    EXPECT_EQ(Profile().GetCurrentCharacterID(), "DB_CHARACTER_TYLER");
    EXPECT_EQ(Profile().GetCurrentLevelDefinition()->type, eSnowboardGameMode::Quickplay);
    EXPECT_TRUE(Profile().GetIsObjectiveUnlocked("Letters"));
    EXPECT_THAT(Profile().unlockedObjectives, ElementsAre("DB_FREESTYLE_ALPS1_ACHIEVEMENT_02"));
}

TEST_F(Career, TheLoadoutAddsUpAndOutlivesContentThatIsGone) {
    auto& player = dynamic_cast<SnowboardPlayerInfo&>(*TQWorldInfo::Instance()->GetMainPlayer());
    player.SetCurrentBoard("snowboard_23");
    player.SetCurrentSpinStat("DB_CHARACTER_JOYCE", 0.2f);
    const float boost = Database().GetBoardDefinition("snowboard_23")->boostSpin;
    EXPECT_FLOAT_EQ(player.CurrentSpinStat(),
                    Database().GetCharacterDefinition("DB_CHARACTER_JOYCE")->defaultSpin + 0.2f + boost);

    // Ids that the database does not know, as a career keeps them when content is taken out. The
    // rider's id is still told to peers as it stands, while the spin is the default of the first
    // rider in order, with no upgrade and no boost.
    Profile().currentCharacterID = "DB_CHARACTER_RETIRED";
    Profile().currentBoardID = "snowboard_99";
    const Json toldToPeers = WriteJson(player.Record());
    EXPECT_EQ(toldToPeers["currentCharacter"].AsString(), "DB_CHARACTER_RETIRED");
    EXPECT_FLOAT_EQ(toldToPeers["currentSpinStat"].AsFloat(), Database().GetOrderedCharacterDefinition(0)->defaultSpin);
}

TEST_F(Career, AFadeOutTakesOverFromAFadeIn) {
    Component& host = *TQWorldInfo::Instance();
    const TaskId fadeIn = host.StartRoutine(SnowboardConst::VolumeFadeIn());
    ASSERT_TRUE(RunUntil([&] { return !Component::IsRunning(fadeIn); }));
    EXPECT_NEAR(SnowboardConst::GLOBAL_SFX_VOLUME, 0.6f, 0.006f);

    host.StartRoutine(SnowboardConst::VolumeFadeIn());
    // Both are started without a pause between them. If the fade in went on, it would work against
    // the fade out and the volume would not come to rest near 0.
    host.StartRoutine(SnowboardConst::VolumeFadeOut());
    RunFor(3.0f);
    EXPECT_LE(SnowboardConst::GLOBAL_SFX_VOLUME, 0.005f);
}

TEST_F(Career, LocalLeaderboardsComeBackBestFirst) {
    using namespace SnowboardLocalLeaderboard;
    Time::SetUtc(1'772'712'000); // noon on the fifth of March 2026
    const DateTime today = DateTime::Now();
    for (const std::int64_t score : {500LL, 5'000'000'000LL, 800LL})
        SaveLocalScore("ANN", "TRACK", score, "rider_key");
    SaveLocalCareerScore("ANN", 7);
    // Index 2 is the score of 800. Without its name key the row stays and is shown as EMPTY.
    Preferences::Remove("SCORE_KEY_LOCAL_SCORE_COUNTER_TRACK_2NAME");
    Relaunch();

    const auto row = [&](const char* name, std::int64_t score, const char* rider) {
        return testing::FieldsAre(name, score, today.ToShortDateString(), rider);
    };
    EXPECT_THAT(GetLocalScore("TRACK"), ElementsAre(row("ANN", 5'000'000'000, "rider_key"),
                                                    row("EMPTY", 800, "rider_key"), row("ANN", 500, "rider_key")));
    // The day is taken from the clock, since noon UTC on the fifth is already the sixth in zones
    // twelve hours or more ahead.
    EXPECT_THAT(GetLocalCareer(), ElementsAre(testing::FieldsAre("ANN", 7, fmt::format("3/{}/2026", today.Day()), "")));
    EXPECT_TRUE(GetLocalScore("OTHER").empty() && GetLocalCombo().empty());
}

TEST_F(Career, ALocalBoardHoldsTheEntriesThatExistWhateverItsCounterSays) {
    using namespace SnowboardLocalLeaderboard;
    SaveLocalScore("ANN", "TRACK", 500, "rider_key");
    SaveLocalScore("BOB", "TRACK", 900, "rider_key");
    // The keys of this track begin just like those of entry 1 of TRACK, yet its score must not
    // show on TRACK's board.
    SaveLocalScore("DAN", "TRACK_1", 800, "rider_key");
    // A count far above the entries. Reading index by index up to it would take two billion steps,
    // and CAL, saved after this, still has to be found.
    Preferences::SetInt("SCORE_KEY_LOCAL_SCORE_COUNTER_TRACK", 2'000'000'000);
    // 01 is not how an index is written, so this key must count neither as entry 1 nor as an entry
    // of its own.
    Preferences::SetString("SCORE_KEY_LOCAL_SCORE_COUNTER_TRACK_01SCORE", "1000");
    SaveLocalScore("CAL", "TRACK", 700, "rider_key");
    Relaunch();

    const auto named = [](const char* name) { return testing::Field(&RecordTemplate::name, name); };
    EXPECT_THAT(GetLocalScore("TRACK"), ElementsAre(named("BOB"), named("CAL"), named("ANN")));
}

TEST_F(Career, ALocalBoardWritesAfterTheEntriesThatExistWhateverItsCounterSays) {
    using namespace SnowboardLocalLeaderboard;
    // Counters as a file edited by hand may hold them (none: the counter is missing), with the index that the next
    // score takes. Two entries exist.
    const std::pair<const char*, int> counters[] = {
        {nullptr, 2},      {"-5", 2},         {"0", 2},           {"1", 2},     {"2", 2},   {"7", 7},
        {"2147483647", 2}, {"3000000000", 2}, {"-3000000000", 2}, {"\"7\"", 2}, {"2.5", 2}, {"7.0", 2},
        {"1e30", 2},       {"true", 2},       {"null", 2},        {"[7]", 2},
    };
    const auto track = [](int row) { return fmt::format("T{}", row); };
    const auto counterKey = [&](int row) { return "SCORE_KEY_LOCAL_SCORE_COUNTER_" + track(row); };
    // Two entries take 0 and 1, so the next free index is 2. A counter is followed when it is a
    // whole number of at least that and can still be raised: 7 is used as it stands, but 1 would
    // overwrite BOB, 2147483647 could not be raised, and 7.0 or a quoted 7 is not taken for a
    // whole number.
    for (int row = 0; row < std::ssize(counters); ++row) {
        SaveLocalScore("ANN", track(row), 500, "rider_key");
        SaveLocalScore("BOB", track(row), 900, "rider_key");
    }
    Relaunch();
    ASSERT_TRUE(Preferences::Save());
    Json career = Json::Parse(*Files::Read(Preferences::FilePath()));
    for (int row = 0; row < std::ssize(counters); ++row) {
        if (const char* counter = counters[row].first)
            career[counterKey(row)] = Json::Parse(counter);
        else
            career.Erase(counterKey(row));
    }
    ASSERT_TRUE(Files::WriteAtomically(Preferences::FilePath(), career.Dump(true)));
    Relaunch();

    for (int row = 0; row < std::ssize(counters); ++row)
        SaveLocalScore("CAL", track(row), 700, "rider_key");
    Relaunch();
    const auto named = [](const char* name) { return testing::Field(&RecordTemplate::name, name); };
    for (int row = 0; row < std::ssize(counters); ++row) {
        const auto& [counter, next] = counters[row];
        const char* shown = counter ? counter : "none";
        EXPECT_THAT(GetLocalScore(track(row)), ElementsAre(named("BOB"), named("CAL"), named("ANN"))) << shown;
        EXPECT_EQ(Preferences::GetString(fmt::format("{}_{}NAME", counterKey(row), next)), "CAL") << shown;
        // The counter is put right by the save, whatever it held: 3 after index 2, and 8 after
        // index 7.
        EXPECT_EQ(Preferences::GetInt(counterKey(row)), next + 1) << shown;
    }
}

TEST_F(Career, ALocalBoardShowsEntriesBelowNoughtAndThenWritesFromNought) {
    using namespace SnowboardLocalLeaderboard;
    // As a counter that had gone below nought left them.
    const std::string counter = "SCORE_KEY_LOCAL_SCORE_COUNTER_TRACK";
    for (const auto& [index, name] : {std::pair{-5, "ANN"}, {-4, "BOB"}}) {
        Preferences::SetString(fmt::format("{}_{}NAME", counter, index), name);
        Preferences::SetString(fmt::format("{}_{}SCORE", counter, index), "500");
    }
    Preferences::SetString(counter + "_-05NAME", "NOT AN ENTRY");
    // Counting on from -3 would write below nought again. The next score takes index 0 instead,
    // though -5 and -4 are in use.
    Preferences::SetInt(counter, -3);
    SaveLocalScore("CAL", "TRACK", 700, "rider_key");
    SaveLocalScore("DAN", "TRACK", 800, "rider_key");
    Relaunch();

    const auto named = [](const char* name) { return testing::Field(&RecordTemplate::name, name); };
    EXPECT_THAT(GetLocalScore("TRACK"), ElementsAre(named("DAN"), named("CAL"), named("ANN"), named("BOB")));
    EXPECT_EQ(Preferences::GetString(counter + "_0NAME"), "CAL");
    EXPECT_EQ(Preferences::GetInt(counter), 2);
}

TEST_F(Career, ALocalBoardWithNoRoomAboveItsEntriesTakesTheFirstFreeIndex) {
    using namespace SnowboardLocalLeaderboard;
    const std::string counter = "SCORE_KEY_LOCAL_SCORE_COUNTER_TRACK";
    SaveLocalScore("ANN", "TRACK", 500, "rider_key");
    // One below the largest int: BOB can still take this index, but the counter is then at its
    // end. CAL and DAN go to the lowest free ones, 1 and 2, since 0 is ANN's.
    Preferences::SetInt(counter, 2'147'483'646);
    SaveLocalScore("BOB", "TRACK", 600, "rider_key");
    SaveLocalScore("CAL", "TRACK", 700, "rider_key");
    SaveLocalScore("DAN", "TRACK", 800, "rider_key");

    const auto named = [](const char* name) { return testing::Field(&RecordTemplate::name, name); };
    EXPECT_THAT(GetLocalScore("TRACK"), ElementsAre(named("DAN"), named("CAL"), named("BOB"), named("ANN")));
    EXPECT_EQ(Preferences::GetString(counter + "_2147483646NAME"), "BOB");
    EXPECT_EQ(Preferences::GetString(counter + "_1NAME"), "CAL");
    EXPECT_EQ(Preferences::GetString(counter + "_2NAME"), "DAN");
}

} // namespace
