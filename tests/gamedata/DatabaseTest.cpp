/*
 * Checks the game database in two settings: as shipped, against the catalogue of ids, and as a
 * small hand-written one in which each unlock rule can be counted by hand. The small fixture
 * writes its JSON first and then loads it, and its tests change the shared profile and look at
 * what opens, how far progress moves and which objectives are drawn. The last two tests build
 * level objects from JSON and read back their collider tables and the snow values that reach the
 * global shader state. Steps within a test build on each other, so their order matters.
 */
#include <set>

#include "CareerFixture.h"
#include "engine/render/assets/ShaderValues.h"
#include "gamedata/SnowboardLevelInfo.h"
#include "gamedata/Types.h"
#include "gamedata/constants/SnowboardUnlockDatabase.h"

namespace {

using enum eSnowboardGameMode;

/// The database that the game ships with.
using ShippedDatabase = CareerFixture;

TEST_F(ShippedDatabase, HoldsTheCatalogueInItsOrder) {
    namespace Catalogue = SnowboardUnlockDatabase;
    const std::pair<eSnowboardGameMode, std::span<const std::string_view>> modes[] = {
        {Freestyle, Catalogue::FREESTYLE_TRACKS}, {BigAir, Catalogue::baTracks}, {Halfpipe, Catalogue::hpTracks}};
    for (const auto& [mode, ids] : modes) {
        // A wrong count has to end the test here, because the loop below indexes by the
        // catalogue's size.
        ASSERT_EQ(Database().GetModeLevelCount(mode), std::ssize(ids));
        for (int order = 0; order < std::ssize(ids); ++order) {
            const SnowboardLevelDefinition* track = Database().GetOrderedLevelDefinition(order, mode);
            // This stops before a null track is dereferenced by the checks that follow.
            ASSERT_TRUE(track) << ids[order];
            EXPECT_EQ(track->id, ids[order]);
            // The suffix makes the query longer than the stored scene name, so an exact comparison
            // would miss it.
            EXPECT_EQ(Database().GetLevelDefinationBySceneName(track->sceneName + "_LOWRES"), track);
            EXPECT_EQ(SnowboardConst::GetLocalyticNameForScene(track->sceneName + "_LOWRES"), track->localyticName);
        }
    }
    for (int order = 0; order < std::ssize(Catalogue::CHARACTERS); ++order) {
        const SnowboardCharacterDefinition& rider = *Database().GetOrderedCharacterDefinition(order);
        EXPECT_EQ(rider.id, Catalogue::CHARACTERS[order]);
        EXPECT_THAT(Catalogue::outfits[order], testing::ElementsAre(rider.outfits.at(0).id, rider.outfits.at(1).id));
    }
    // Orders count from 0 but ids from 1 with two digits: order 0 is snowboard_01 and order 22 is
    // snowboard_23.
    for (int order = 0; order < 23; ++order)
        EXPECT_EQ(Database().GetOrderedBoardDefinition(order)->id, fmt::format("snowboard_{:02}", order + 1));

    // A scene is found by the first track whose scene name it contains, so no name may hold another.
    for (const SnowboardLevelDefinition& track : Database().LevelDefinitions) {
        for (const SnowboardLevelDefinition& other : Database().LevelDefinitions) {
            // A name contains itself, so equal names are passed over, which covers the track
            // itself and tracks sharing a scene. Both loops run over the full list, so each pair
            // is tried in both directions.
            if (other.sceneName != track.sceneName) {
                EXPECT_EQ(other.sceneName.find(track.sceneName), std::string::npos)
                    << track.sceneName << " in " << other.sceneName;
            }
        }
    }
}

TEST_F(ShippedDatabase, QuickPlayFindsTracksAndRidersForANewPlayer) {
    for (const auto region : Database().GameDesignDefinition.GetAvailableRegions()) {
        const auto tracks = Database().GetQuickPlayLevelsForRegion(region);
        EXPECT_FALSE(tracks.empty());
        // A track without an available rider could be offered but not played.
        for (const SnowboardLevelDefinition* track : tracks)
            EXPECT_FALSE(Database().GetCharacterDefinitionsForLevel(*track).empty()) << track->id;
    }
}

struct SmallDatabase : CareerFixture {
    SmallDatabase() {
        WriteGoals("First", {"a", "b", "c"});
        WriteGoals("Global", {"g"});
        // Omitted fields matter as much as written ones: "first" has no order and is found at 0,
        // and "free" has no unlock type and is open from the start. "spin" and "flip" share a
        // type, so finishing one leaves the other to draw.
        WriteContent("SnowboardGameDatabase.json", R"({
          "LevelDefinitions": [
            {"id": "first", "type": "Freestyle", "gameplayType": "Freestyle", "levelAchievements": "First"},
            {"id": "second", "type": "Freestyle", "order": 1, "unlockType": "progress_or_purchased", "previousLevelAchievementCountToUnlock": 2},
            {"id": "orphan", "type": "Halfpipe", "order": 2, "unlockType": "progress_or_purchased", "previousLevelAchievementCountToUnlock": 0}],
          "CharacterDefinitions": [
            {"id": "free", "outfits": [{"isDefaultUnlocked": true}]},
            {"id": "bought", "order": 1, "unlockType": "purchased", "outfits": [{"isDefaultUnlocked": true}, {}]},
            {"id": "master", "order": 2, "unlockType": "all_others_unlocked"},
            {"id": "master too", "order": 3, "unlockType": "all_others_unlocked"}],
          "BoardDefinitions": [{"id": "plain"}, {"id": "fancy", "order": 1, "unlockType": "purchased"}],
          "AchievementDefinitions": "Global",
          "ObjectiveDefinitions": [
            {"id": "spin", "objectiveType": "trick", "compatibleGameModes": ["Any"]},
            {"id": "flip", "objectiveType": "trick", "compatibleGameModes": ["Freestyle"]},
            {"id": "score", "objectiveType": "high_score", "compatibleGameModes": ["Any"]},
            {"id": "pipe only", "objectiveType": "air_time", "compatibleGameModes": ["Halfpipe"]},
            {"id": "later", "objectiveType": "par_time", "compatibleGameModes": ["Any"], "objectiveDifficulty": "medium"}]})");
        // Must come after the writes, so that Database() holds these definitions instead of the
        // shipped ones.
        SnowboardConst::InitGlobal();
    }

    static bool IsOpen(const char* track) { return Database().GetLevelDefinition(track)->IsUnlocked(&Profile()); }

    // Passes the profile's own completed list, which the draw may alter. Collecting ids in a set
    // sorts them and merges repeats, so a size of 3 means three different objectives.
    static std::set<std::string> Draw() {
        std::set<std::string> ids;
        for (const auto* objective : Database().GetLevelDefinition("first")->GetQuickplaySnowboardObjectiveDefinitions(
                 Profile().quickplayCompleted))
            ids.insert(objective->id);
        return ids;
    }
    static void Complete(const char* id) {
        Profile().quickplayCompleted.push_back(
            SnowboardQuickplayObjectiveHelper::CreateNewProgress(*Database().GetObjectiveDefinition(id)));
    }
};

TEST_F(SmallDatabase, OrderedLookupsWrapOnlyPastTheWholeList) {
    // Three tracks exist but only two are Freestyle. Order 2 is therefore inside the list yet has
    // no match, while order 3 wraps to 0.
    EXPECT_FALSE(Database().GetOrderedLevelDefinition(2, Freestyle));
    EXPECT_EQ(Database().GetOrderedLevelDefinition(3, Freestyle)->id, "first");
    EXPECT_EQ(Database().GetBoardDefinition("")->id, "plain");
    EXPECT_FALSE(Database().GetCharacterDefinition("nobody"));

    SnowboardConst::GAME_MODE = Halfpipe;
    EXPECT_FALSE(Profile().GetCurrentLevelDefinition()) << "the mode has no first track";
}

TEST_F(SmallDatabase, ACareerUnlocksEverythingOnItsWayToOneHundredPercent) {
    // The rider "free" is already open, yet progress is 0: what a player starts with does not
    // count as earned.
    EXPECT_EQ(Profile().GetProgress(), 0);
    Profile().SetObjectiveUnlocked("a");
    EXPECT_FALSE(IsOpen("second"));
    // "second" needs two achievements from "first"; "a" and "c" make two, so "b" may be skipped.
    Profile().SetObjectiveUnlocked("c");
    EXPECT_TRUE(IsOpen("second"));

    // Its threshold of 0 is already met, but that alone does not open it; the purchase below does.
    EXPECT_FALSE(IsOpen("orphan")) << "no track comes before it";
    Profile().AddNewLevelPurchase("orphan");
    Profile().AddNewBoardPurchase("fancy");
    Profile().SetObjectiveUnlocked("g");
    Profile().GetCharacterProgress("bought").SetOutfitUnlocked(1);
    EXPECT_EQ(Profile().GetProgress(), 80) << "a locked rider's outfit does not count";
    EXPECT_EQ(Database().GetUnlockedCharacterCount(), 1);

    // Outfit 0 is the default one and brings the rider with it. "bought" makes two, and then both
    // "master" riders open, giving 4, so they must not wait for each other.
    Profile().GetCharacterProgress("bought").SetOutfitUnlocked(0);
    EXPECT_EQ(Database().GetUnlockedCharacterCount(), 4);
    EXPECT_TRUE(Profile().CanShowCongratsScreen());
}

TEST_F(SmallDatabase, QuickPlayRepeatsAnObjectiveOnlyWhenItsTypeIsUsedUp) {
    Complete("spin");
    // Repeated draws give a wrongly allowed "spin" several chances to appear. "pipe only" is for
    // another mode and "later" is still held back by its difficulty.
    for (int event = 0; event < 10; ++event)
        EXPECT_THAT(Draw(), testing::ElementsAre("flip", "score"));

    Complete("flip");
    // Only the number of entries matters here; with 26 of them the medium objective "later" joins
    // the draw.
    Profile().unlockedObjectives.resize(26);
    EXPECT_THAT(Draw(), testing::AllOf(testing::SizeIs(3), testing::Contains("later")));
    // Both tricks were finished, so drawing a trick again clears their records, and nothing else
    // was in the list.
    EXPECT_TRUE(Profile().quickplayCompleted.empty());
}

TEST_F(SmallDatabase, ALevelSortsItsCollidersAndFindsThemByHeight) {
    RegisterGameDataTypes();
    Make(R"({"components": {"SnowboardLevelInfo": {"collisionCullingData": [
        {"bounds": {"min": 99, "max": 101}}, {"bounds": {"min": -1, "max": 1}}, {"bounds": {"min": 9, "max": 11}}]}}})");
    const SnowboardLevelInfo& level = *SnowboardLevelInfo::Instance();
    // The lookup turns a band into an index into the collider list, so it has to match the list's
    // sorted order. The centres are given as 100, 0 and 10.
    const auto heightInBand = [&](int band) {
        return level.collisionCullingData.at(level.collisionCullingDataLookup.at(band)).bounds.Center().y;
    };
    EXPECT_THAT((std::array{heightInBand(0), heightInBand(1), heightInBand(14)}),
                testing::ElementsAre(0.0f, 10.0f, 100.0f));
}

TEST_F(ShippedDatabase, ATrackPutsItsSnowIntoTheShadersWithinTheFresnelRange) {
    RegisterGameDataTypes();
    // Values are clamped to 0 through 3. The 1.5 case comes last because the check on a track
    // without snow expects that value to remain.
    for (const auto& [given, kept] : {std::pair{5.0f, 3.0f}, {-1.0f, 0.0f}, {1.5f, 1.5f}}) {
        Make(fmt::format(R"({{"components": {{"SnowboardLevelInfo": {{"snowInfo": {{"fresnelPower": {},
            "sparkleIntensity": 0.25, "fresnelColor": [0.5, 0.6, 0.7, 1]}}}}}}}})",
                         given));
        Step();
        EXPECT_EQ(SnowboardLevelInfo::Instance()->snowInfo->fresnelPower, kept);
        EXPECT_EQ(ShaderValues::Global().GetFloat("_SnowFresnelPower"), kept);
    }
    EXPECT_EQ(ShaderValues::Global().GetFloat("_SnowSparkleIntensity"), 0.25f);
    EXPECT_EQ(ShaderValues::Global().GetColor("_SnowFresnelColor"), Color(0.5f, 0.6f, 0.7f, 1.0f));

    Make(R"({"components": {"SnowboardLevelInfo": {"snowInfo": null}}})");
    Step();
    EXPECT_EQ(ShaderValues::Global().GetFloat("_SnowFresnelPower"), 1.5f) << "a track without snow leaves it be";

    // A level lacking the snowboard component must also clear the instance left by the previous
    // one.
    Make(R"({"components": {"TQLevelInfo": {}}})");
    Step();
    EXPECT_EQ(SnowboardLevelInfo::Instance(), nullptr);
    TakeErrors(); // that these levels have no game to start
}

} // namespace
