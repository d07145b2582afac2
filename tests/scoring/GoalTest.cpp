/*
 * Checks the game's goals: that the content is complete, which tricks satisfy an objective, and
 * how achievements are announced, paid and shown as progress. Tricks are not ridden. ScoreAir
 * builds one and raises the scorer's events, and the goals that listen unlock themselves for the
 * profile. Unlocked achievements then pass through the queue of SnowboardAchievementController,
 * which announces them in popups and reports the EXP to pay.
 */
#include <set>

#include "engine/core/Localization.h"
#include "engine/core/Text.h"
#include "scoring/goals/SnowboardAchievementController.h"
#include "scoring/interface/MenuServices.h"

#include "RideFixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Keeps the text of each popup and answers it at once by calling the target's onDone, so the queue
// moves on without a player to close it.
struct RecordedPopups : MenuServices {
    // The list is static and outlives the instance, so a new recorder starts by emptying it.
    RecordedPopups() { texts.clear(); }

    void ShowSmallInfoPopup(const std::string& text, const std::string&, Component& target,
                            std::string_view onDone) override {
        texts.push_back(text);
        target.Call(onDone);
    }

    static inline std::vector<std::string> texts;
};

class GoalTest : public RideFixture {
protected:
    static const SnowboardGameDatabase& Database() { return *SnowboardGameDatabase::Instance(); }

    // Returns the first achievement whose name contains the given part. The result is dereferenced
    // unchecked, so the part must match something and be distinctive enough to match the right
    // one.
    static TQAchievement& Achievement(std::string_view namePart) {
        const std::vector<TQAchievement*> all = Database().AchievementDefinitions.All();
        return **std::ranges::find_if(all, [&](const TQAchievement* each) { return Contains(each->Name(), namePart); });
    }

    /// Scores an air of so many flips (backwards when negative) and half spins.
    static void ScoreAir(float flips, float halfSpins, bool withGrab = false) {
        const auto trick =
            std::make_shared<SnowboardScoringTrick>(eScoringTrickStartType::jump, false, eJumpSide::None);
        if (withGrab)
            trick->StartGrab(SnowboardGrabTrick(eGrabType::Indy), 0.0f);
        // Flips turn about the first axis at 2 pi each and half spins about the second at pi each.
        // ScoreAir(-1, 4) thus gives -2 pi and 4 pi: one backflip with two full spins.
        trick->UpdateTrick({flips * 2.0f * kPi, halfSpins * kPi, 0.0f}, kZero, kUp, 1.0f, eJumpSide::None);
        // Both events are raised in this order for the same trick, standing in for the scorer.
        Scorer().OnTrickPreConsumed.Raise(*trick);
        Scorer().OnTrickConsumed.Raise(*trick);
    }

    TQAchievement& Watch(std::string_view components) {
        // Doubled braces are literal braces to fmt. The counter keeps the names apart: Goal0,
        // Goal1 and so on.
        const std::string description = fmt::format(R"({{"name": "Goal{}", "components": {}}})", m_goals++, components);
        TQAchievement& goal = *Make(description).GetComponent<TQAchievement>();
        // The goal is made outside any level, so it has to be given the profile it works for by
        // hand.
        goal.SetOwnerAfterInstantiation(Profile());
        return goal;
    }

private:
    int m_goals = 0;
};

TEST_F(GoalTest, EveryGoalOfTheContentHasANameOfItsOwnAndATextAndStartsLocked) {
    std::vector<TQAchievement*> goals = Database().AchievementDefinitions.All();
    EXPECT_NE(
        Database().AchievementDefinitions.Find(SnowboardCharacterDefinition::UNLOCK_ALL_CHARACTER_ACHIEVEMENT_NAME),
        nullptr);
    for (const SnowboardObjectiveDefinition& definition : Database().ObjectiveDefinitions)
        goals.push_back(definition.Achievement());
    for (const SnowboardLevelDefinition& track : Database().LevelDefinitions) {
        // A track has five achievements, save for quick play tracks, which have none because their
        // objectives are drawn separately.
        EXPECT_EQ(track.GetAchievementCount(), track.type == eSnowboardGameMode::Quickplay ? 0 : 5) << track.id;
        std::ranges::copy(track.levelAchievements.All(), std::back_inserter(goals));
    }

    std::set<std::string> names;
    for (TQAchievement* goal : goals) {
        ASSERT_NE(goal, nullptr);
        // insert reports false for a name already in the set, so goals from all three sources are
        // checked against each other.
        EXPECT_TRUE(names.insert(goal->Name()).second) << goal->Name();
        EXPECT_FALSE(goal->IsUnlocked(Profile())) << goal->Name();
        // An underscore or a brace left in the text would point to a raw key or an unfilled
        // placeholder.
        EXPECT_EQ(goal->GetAchievementLocalizedString().find_first_of("_{"), std::string::npos) << goal->Name();
        EXPECT_TRUE(goal->LocalizationKey().empty() || Localization::Has(goal->LocalizationKey())) << goal->Name();
    }
}

TEST_F(GoalTest, ObjectivesTakeATrickThatIsAtLeastAsHardAsTheyAsk) {
    StandAtStart();
    TQAchievement& twoGrabbedBackflips = Watch(R"({"SnowboardAchievementTrick":
        {"isGrab": true, "isFlip": true, "flipDirection": "backward", "flipCount": 1, "completionAmount": 2}})");
    TQAchievement& spin = Watch(R"({"SnowboardAchievementTrick": {"spinCount": 3}})");
    TQAchievement& slide = Watch(R"({"SnowboardAchievementTrick": {"isSlide": true, "grind": ["NoseSlide"]}})");
    TQAchievement& bigTrick = Watch(R"({"SnowboardAchievementTrickPoints": {"trickPoints": 700}})");
    TQAchievement& total = Watch(R"({"SnowboardAchievementMinimumScore": {"minimumScore": 700}})");
    // One mark per goal in the order listed, so a single comparison shows which goals are met and
    // which are not.
    const auto unlocked = [&] {
        std::string marks;
        for (TQAchievement* goal : {&twoGrabbedBackflips, &spin, &slide, &bigTrick, &total})
            marks += goal->IsUnlocked(Profile()) ? 'x' : '-';
        return marks;
    };

    // A grabbed backflip is the first of the two asked for. Its 2 half spins fall short of 3, and
    // its points fall short of 700.
    ScoreAir(-1, 2, true);
    EXPECT_EQ(unlocked(), "-----");
    // A forward flip does not count towards the backflips, and neither does the next backflip,
    // which has no grab. Its 4 half spins do meet the 3 asked for, and the sum of the three airs
    // passes 700 although no single one has.
    ScoreAir(1, 0, true);
    ScoreAir(-1, 4);
    EXPECT_EQ(unlocked(), "-x--x");
    // Two flips satisfy a goal that asks for one, so this is the second grabbed backflip. It is
    // also the first trick worth 700 by itself.
    ScoreAir(-2, 0, true);
    EXPECT_EQ(unlocked(), "xx-xx");
}

TEST_F(GoalTest, AchievementsOutliveTheirLevelInTheQueueAndPayOnce) {
    MenuServices::Install(std::make_unique<RecordedPopups>());
    StandAtStart();
    ScoreAir(-3, 0);
    // The repeat must not queue the achievement a second time.
    ScoreAir(-3, 0);
    EXPECT_FALSE(Achievement("DoubleBackflip").IsUnlocked(Profile())) << "it asks for exactly two";
    // The level is left while its achievement still waits in the queue, and its popup must appear
    // all the same.
    LoadScene("session_results");
    Profile().careerPoints = 150'000;
    EXPECT_TRUE(Achievement("Career100K").IsUnlocked(Profile()));
    // Asked twice on purpose: a repeated check must not announce it again.
    EXPECT_TRUE(Achievement("Career100K").IsUnlocked(Profile()));

    SnowboardAchievementController& queue = *SnowboardAchievementController::Instance();
    queue.GetAchievement();
    EXPECT_THAT(RecordedPopups::texts, ElementsAre(HasSubstr("triple backflip"), HasSubstr("100,000")));

    std::vector<int> payments;
    SnowboardAchievementController::OnAchievementQueueComplete.Subscribe(&m_owner,
                                                                         [&](int exp) { payments.push_back(exp); });
    // Two more calls after the popups give one payment between them, the sum of both achievements'
    // EXP.
    queue.GetAchievement();
    queue.GetAchievement();
    EXPECT_THAT(payments, ElementsAre(Achievement("TripleBackflip").EXPValue() + Achievement("Career100K").EXPValue()));
}

TEST_F(GoalTest, CareerAchievementsShowTheirProgress) {
    // 150,000 of 100,000 points shows as 150%, so the percentage is not cut off at 100.
    Profile().careerPoints = 150'000;
    Profile().completedHalfpipeSessions = 4;
    const std::pair<const char*, const char*> cases[] = {
        {"Career100K", " (150%)"},      {"HalfpipeRides", " (4/15)"},  {"UnlockFreestyle", " (1/9)"},
        {"UnlockCharacters", " (2/8)"}, {"OutfitsOneRider", " (1/2)"},
    };
    for (const auto& [name, progress] : cases)
        EXPECT_EQ(Achievement(name).GetAchievementProgressString(Profile()), progress) << name;

    // The goal for one rider counts to 2 outfits. With a cap of three riders the total becomes 3 x
    // 2 = 6.
    SceneObject& threeRiders = Make(
        R"({"components": {"SnowboardAchievementUnlockProgress": {"progressType": "OutfitsPerCharacter", "cap": 3}}})");
    EXPECT_EQ(threeRiders.GetComponent<TQAchievement>()->GetAchievementProgressString(Profile()), " (2/6)");
}

} // namespace
