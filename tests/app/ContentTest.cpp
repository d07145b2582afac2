/*
 * Walks through the game's content and checks that each name in it leads to something: scenes,
 * templates, textures, music, goals and localized texts. Much of the checking is done by loading
 * or reading alone, since a failed load is an error and a missing text leaves a message in the log
 * that the fixture looks for at the end. The fixed counts and the order of the objectives are
 * checked too, so adding content means updating the numbers here.
 */
#include <set>

#include "app/Types.h"
#include "engine/core/Localization.h"
#include "engine/core/Resources.h"
#include "engine/render/assets/Texture.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/constants/SnowboardUnlockDatabase.h"
#include "scoring/goals/RideAchievements.h"
#include "ui/UITest.h"

using namespace TQ_SnowboardGame;

namespace {

/// Whatever content names must be there. A missing resource or child is an error, which fails the test by itself.
class ContentTest : public UITest {
protected:
    ContentTest() { RegisterAllTypes(); }
    // Runs after the test's body, so it also covers keys that were only read in passing and never
    // checked by name.
    ~ContentTest() override { EXPECT_FALSE(WasLogged("there is no text for the key")); }

    static const SnowboardGameDatabase& Database() { return *SnowboardGameDatabase::Instance(); }

    /// Of every "key" anywhere in the description.
    static void ExpectTexts(const Json& description, const std::string& path) {
        if (description.IsArray()) {
            for (const Json& item : description.Items())
                ExpectTexts(item, path);
        } else if (description.IsObject()) {
            for (const auto& [field, value] : description.Entries()) {
                // An empty key is allowed, as a label may have none. The type is tested first,
                // because a field of this name may hold something other than a string.
                const bool isKey = field == "key" && value.IsString() && !value.AsString().empty();
                EXPECT_TRUE(!isKey || Localization::Has(value.AsString())) << path << ": " << value.Dump();
                // Goes into the value whatever the field is called, so keys are found at any
                // depth.
                ExpectTexts(value, path);
            }
        }
    }

    static void ReadTextsOf(const GoalList& goals) {
        for (const TQAchievement* goal : goals.All()) {
            // A blank is expected in each goal's sentence; a bare key without one would fail.
            // Reading the text also brings a missing key into the log.
            EXPECT_THAT(goal->GetAchievementLocalizedString(), testing::HasSubstr(" "));
            EXPECT_GT(goal->EXPValue(), 0);
        }
    }
};

TEST_F(ContentTest, EverySceneAndTemplateLoadsAndHasItsTexts) {
    for (const char* folder : {"Scenes", "Prefabs", "Particles", "Meshes/Characters"}) {
        const std::vector<std::string> paths = Resources::List(folder, ".json");
        // Without this, a wrong folder name would give an empty list and the test would pass
        // without checking a thing.
        EXPECT_FALSE(paths.empty()) << folder;
        for (const std::string& path : paths) {
            ExpectTexts(Resources::ReadJson(path), path);
            // A course's twin is only another name for it.
            if (!path.ends_with("_LOWRES")) {
                EXPECT_TRUE(Scenes::Template(path)) << path;
            }
        }
    }
}

TEST_F(ContentTest, EveryTrackHasItsScenesPictureTextsAndObjectives) {
    std::vector<std::string> objectives;
    std::set<std::type_index> kinds;
    for (const SnowboardLevelDefinition& track : Database().LevelDefinitions) {
        SCOPED_TRACE(track.id);
        EXPECT_TRUE(Scenes::Exists(track.sceneName));
        // Compares the whole descriptions, so an edit to one scene has to be made in its twin as
        // well.
        EXPECT_EQ(Resources::ReadJson("Scenes/" + track.sceneName + "_LOWRES"),
                  Resources::ReadJson("Scenes/" + track.sceneName));
        EXPECT_TRUE(Resources::Load<Texture>("Pictures/Tracks/" + track.sceneName));
        EXPECT_TRUE(Scenes::Template("Prefabs/Games/" + track.GameModePrefab()));
        for (const std::string& text :
             {track.Name(), track.Description(), track.MultiplayerName(), track.LeaderboardName()})
            EXPECT_FALSE(text.empty());
        // Quick play tracks need the scene, picture and texts above, but not the five objectives
        // of their own.
        if (track.type == eSnowboardGameMode::Quickplay)
            continue;

        EXPECT_EQ(track.GetAchievementCount(), 5);
        ReadTextsOf(track.levelAchievements);
        for (const TQAchievement* objective : track.levelAchievements.All()) {
            objectives.push_back(objective->GetObject().Name());
            // Takes the object's actual class, not the base class of the pointer.
            kinds.insert(typeid(*objective));
        }
        // The last child has to be the letters goal, and its key has to name this very track; a
        // description copied from another track fails here.
        const Json letters = Resources::ReadJson("Prefabs/Objectives/" + track.sceneName)["children"].Items().back();
        EXPECT_EQ(letters["components"]["SnowboardAchievementZemik"]["levelKey"].AsString(), track.id);
    }

    std::vector<std::string> catalogue;
    for (const auto& row : std::span(SnowboardUnlockDatabase::achievements).first(15))
        catalogue.insert(catalogue.end(), row.begin(), row.end());
    // The order counts as well: the tracks' objectives, in database order, must match the first 15
    // rows of the catalogue laid end to end.
    EXPECT_EQ(objectives, catalogue);
    // Counted over all the tracks together, not for each one.
    EXPECT_EQ(kinds.size(), 6u);
}

TEST_F(ContentTest, EveryRiderOutfitAndBoardHasItsLookAndTexts) {
    // Stops the test at once, as the checks below would mean little on a wrong list.
    ASSERT_EQ(Database().CharacterDefinitions.size(), 9u);
    const Json menuTriggers = Resources::ReadJson("Riders/MenuController")["parameters"];
    for (const SnowboardCharacterDefinition& rider : Database().CharacterDefinitions) {
        SCOPED_TRACE(rider.id);
        EXPECT_TRUE(Scenes::Template(rider.MeshPath()));
        for (const std::string& key : {rider.nameKey, rider.descriptionKey, rider.leaderboardLocalizationKey})
            EXPECT_TRUE(Localization::Has(key)) << key;
        // A rider's menu animations are started by name, so each name has to be a parameter of the
        // menu's controller.
        for (const std::string& trigger : rider.uiAnimation)
            EXPECT_TRUE(menuTriggers.Find(trigger)) << trigger;
        EXPECT_EQ(rider.outfits.size(), 2u);
        for (const SnowboardOutfitDefinition& outfit : rider.outfits) {
            EXPECT_TRUE(Resources::Load<Texture>(outfit.TexturePath()));
            // Fails if both come out as the same text, as when they share a key.
            EXPECT_NE(outfit.Name(), outfit.Description());
        }
    }

    ASSERT_EQ(Database().BoardDefinitions.size(), 23u);
    for (const SnowboardBoardDefinition& board : Database().BoardDefinitions) {
        SCOPED_TRACE(board.id);
        EXPECT_TRUE(Resources::Load<Texture>(board.TexturePath()));
        EXPECT_TRUE(Localization::Has(board.NameKey()) && Localization::Has(board.DescriptionKey()));
    }
    // The tutorial refers to its rider and board by ID, so renaming either has to be followed
    // there.
    EXPECT_TRUE(Database().GetCharacterDefinition(Database().TutorialCharacterID));
    EXPECT_TRUE(Database().GetBoardDefinition(Database().TutorialBoardID));
}

TEST_F(ContentTest, EveryAchievementQuickPlayObjectiveAndSongIsThere) {
    std::set<std::type_index> kinds;
    for (const TQAchievement* achievement : Database().AchievementDefinitions.All()) {
        kinds.insert(typeid(*achievement));
        EXPECT_TRUE(Localization::Has(achievement->LocalizationKey())) << achievement->LocalizationKey();
        // The flag has to agree with the class in both directions: set for each ride achievement
        // and for no other.
        EXPECT_EQ(achievement->createInGame, dynamic_cast<const RideAchievement*>(achievement) != nullptr);
    }
    EXPECT_EQ(Database().AchievementDefinitions.Count(), 15);
    EXPECT_EQ(kinds.size(), 6u);
    // Code looks this achievement up by a fixed name, which the content has to keep.
    EXPECT_TRUE(
        Database().AchievementDefinitions.Find(SnowboardCharacterDefinition::UNLOCK_ALL_CHARACTER_ACHIEVEMENT_NAME));
    ReadTextsOf(Database().AchievementDefinitions);

    // Equal counts, together with the check of each definition below, show that no objective lacks
    // its goal and that no goal is left over.
    EXPECT_EQ(Database().QuickplayAchievements.Count(), std::ssize(Database().ObjectiveDefinitions));
    for (const SnowboardObjectiveDefinition& objective : Database().ObjectiveDefinitions)
        EXPECT_TRUE(objective.Achievement()) << objective.id;
    ReadTextsOf(Database().QuickplayAchievements);

    // The replay has a single song, put in braces to make a list like the other two. The files are
    // only located, not decoded.
    for (const auto& songs : {Database().UIMusic, Database().InGameMusic, {Database().ReplayMusic}}) {
        for (const std::string& song : songs)
            EXPECT_TRUE(Resources::Locate("Music/" + song + ".ogg")) << song;
    }
}

} // namespace
