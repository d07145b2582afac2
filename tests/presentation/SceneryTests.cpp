/*
 * Checks that scenery takes the form its quality setting calls for, first on small hand-written
 * objects and then on a whole generated course. The simple tests make an object from JSON, step
 * the engine and compare the names of its active children. The course tests build the course data
 * once, raise its scenery anew for each preset and search the tree of objects by component name.
 * Every scenery raised is destroyed before the next, so presets do not mix.
 */
#include <set>

#include "app/Types.h"
#include "builders/course/CourseBuilder.h"
#include "engine/animation/Animator.h"
#include "engine/render/assets/ShaderValues.h"
#include "engine/render/renderers/InstancedRenderer.h"
#include "engine/render/renderers/LodGroup.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/ObjectBuilders.h"
#include "framework/quality/TQQualitySettings.h"
#include "gamedata/Namespace.h"
#include "presentation/scenery/DecorationSpawner.h"
#include "presentation/scenery/DontCull.h"
#include "presentation/scenery/SnowboardCrowdAnimator.h"
#include "presentation/scenery/TreeConfigurator.h"
#include "support/EngineTest.h"

namespace TQ_SnowboardGame {
namespace {

using enum eQualityLevel;

class SceneryTest : public EngineTest {
protected:
    SceneryTest() { RegisterAllTypes(); }

    // Joins the names of the direct children without a separator, so two visible forms read as
    // "LOD0LOD2" and none as an empty string. An inactive parent hides all its children here.
    static std::string ActiveChildren(const SceneObject& object) {
        std::string names;
        for (const SceneObject* child : object.Children())
            names += child->IsActiveInHierarchy() ? child->Name() : "";
        return names;
    }
};

TEST_F(SceneryTest, ATreeShowsTheOneFormOfItsQualityIfItHasThat) {
    // In the low resolution scene the tree is left alone: both forms stay active and the LodGroup
    // remains to choose between them.
    TQQualitySettings::useLowResScene = true;
    const SceneObject& tree = Make(R"({"components": {"LodGroup": {"distances": [20]}, "TreeConfigurator": {}},
                                       "children": [{"name": "LOD0"}, {"name": "LOD2"}]})");
    Step();
    EXPECT_EQ(ActiveChildren(tree), "LOD0LOD2");
    EXPECT_NE(tree.GetComponent<LodGroup>(), nullptr);

    TQQualitySettings::useLowResScene = false;
    // The order goes back and forth on purpose of the check: LOD0 has to return after Med has
    // hidden it, so unused forms may be switched off but not destroyed. This tree has no LOD1, and
    // High shows LOD0 instead.
    for (const auto& [quality, shown] : {std::pair{Med, "LOD2"}, {Ultra, "LOD0"}, {High, "LOD0"}, {Min, "LOD2"}}) {
        TQQualitySettings::vegitationQuality = quality;
        TQQualitySettings::ApplyQualitySettings();
        Step();
        EXPECT_EQ(ActiveChildren(tree), shown) << EnumToString(quality);
    }
    EXPECT_EQ(tree.GetComponent<LodGroup>(), nullptr);
}

TEST_F(SceneryTest, DecorationsComeFromMedAndCrowdsAtUltra) {
    WriteContent("Bush.json", "{}");
    // At Ultra both the crowd child and the spawned bush are active, which gives the joined name
    // "CrowdBush(Clone)". The crowd comes first, since it is already a child when the bush is
    // added. Each pass makes its own place and looks only at that one.
    for (const auto& [quality, shown] :
         {std::pair{Low, ""}, {Med, "Bush(Clone)"}, {High, "Bush(Clone)"}, {Ultra, "CrowdBush(Clone)"}}) {
        TQQualitySettings::SetAll(quality);
        const SceneObject& place = Make(R"({"components": {"DecorationSpawner": {"decorationTemplate": "@Bush"}},
            "children": [{"name": "Crowd", "components": {"SnowboardCrowdSpawner": {}}}]})");
        Step();
        EXPECT_EQ(ActiveChildren(place), shown) << EnumToString(quality);
    }
}

TEST_F(SceneryTest, ASpectatorGoesFromOneIdleOfHerOwnToAnother) {
    // The "each" block stands for three transitions, so the trigger female_behav_02, for example,
    // leads to the state "second". The clip reports its end at 0.4 of its 0.5 seconds, which is
    // what asks for the next idle.
    WriteContent("Idles.json", R"({
      "clips": {"idle": {"length": 0.5, "events": [[0.4, "OnIdleDone", ""]]}},
      "parameters": {"female_behav_01": "trigger", "female_behav_02": "trigger", "female_behav_03": "trigger"},
      "layers": [{
        "start": "idle", "states": {"first": "idle", "second": "idle", "third": "idle"},
        "transitions": [{"each": {"first": 1, "second": 2, "third": 3}, "transitions": [
          {"from": ["idle", "first", "second", "third"], "to": "{name}", "when": ["female_behav_0{value}"], "fade": 0}
        ]}]
      }]})");
    const SceneObject& fan = Make(
        R"({"components": {"Animator": {"controller": "Idles"}, "SnowboardCrowdAnimator": {"gender": "female"}}})");
    std::set<std::string> played;
    // Sixteen seconds are sampled in steps as long as the time to the clip's event. The set sorts
    // its names, so they can be compared in order, and "idle" is missing from them because she
    // must have left the start state by the first sample.
    for (int idle = 0; idle < 40; ++idle) {
        RunFor(0.4f);
        played.emplace(fan.GetComponent<Animator>()->StateName(0));
    }
    EXPECT_THAT(played, testing::ElementsAre("first", "second", "third"));
}

TEST_F(SceneryTest, NeutralLightReplacesATracksAndAMarkedMeshIsNeverCulled) {
    ShaderValues& global = ShaderValues::Global();
    global.SetColor("_SunColor", {1.0f, 0.0f, 0.0f});
    const SceneObject& object =
        Make(R"({"components": {"ResetShaderGlobals": {}, "DontCull": {}, "MeshRenderer": {"mesh": "Meshes/Quad"}}})");
    // No step comes between, so the red set above has to be replaced while the object is being
    // made.
    EXPECT_EQ(global.GetVector("_SunColor"), Vector4(1.0f));
    EXPECT_TRUE(object.GetComponent<MeshRenderer>()->alwaysVisible);
}

/// A short course with trees, a flag that only better devices show, and a crowd, built once for every preset.
class CourseSceneryTest : public SceneryTest {
protected:
    // Expanded on the first call and kept for all presets. The fixed seed keeps the layout the
    // same from run to run.
    static const Json& Course() {
        static const Json course = ObjectBuilders::Expand(BuildCourse(Json::Parse(R"({
          "title": "Test", "game": "Freestyle", "region": "Rockies", "seed": 4, "sections": [
            {"length": 120, "features": [
              {"name": "FeatherFlag", "at": 30, "x": -4},
              {"type": "Crowd", "side": "Left", "at": 50, "length": 14}
            ]},
            {"length": 70, "pitch": 10, "width": 32}
          ]})")));
        return course;
    }

    /// The course's scenery, without the level, whose game this test does not need.
    SceneObject& Raise(eQualityLevel preset) {
        // The preset must be in place before the objects are created and stepped, since they take
        // their form from it. The course's first child is the level and its second the scenery.
        TQQualitySettings::FixPreset(preset);
        SceneObject& scenery = Scenes::CreateFromJson(Course()["children"].Items()[1]);
        Step();
        return scenery;
    }

    // Walks the tree with a list used as a stack, so later siblings come before earlier ones and
    // the result is not in scene order. The root itself is not tested, and inactive objects are
    // found as well.
    static std::vector<SceneObject*> With(const SceneObject& root, std::string_view component) {
        std::vector<SceneObject*> found;
        std::vector<SceneObject*> queue(root.Children().begin(), root.Children().end());
        while (!queue.empty()) {
            SceneObject* object = queue.back();
            queue.pop_back();
            if (std::ranges::any_of(object->Components(),
                                    [&](const auto& it) { return it->GetType().ShortName() == component; }))
                found.push_back(object);
            queue.insert(queue.end(), object->Children().begin(), object->Children().end());
        }
        return found;
    }
};

TEST_F(CourseSceneryTest, EachStandOfTreesShowsTheFormOfItsQualityAsOneBatch) {
    EXPECT_TRUE(Course()["children"].Items()[0]["components"].Find("ResetShaderGlobals"));
    for (const auto& [preset, shown] :
         {std::pair{Min, "LOD2"}, {Low, "LOD2"}, {Med, "LOD2"}, {High, "LOD1"}, {Ultra, "LOD0"}}) {
        SCOPED_TRACE(EnumToString(preset));
        SceneObject& scenery = Raise(preset);
        const std::vector<SceneObject*> stands = With(scenery, "TreeConfigurator");
        ASSERT_EQ(stands.size(), 3u); // one for each kind of tree of the region
        for (const SceneObject* stand : stands) {
            EXPECT_EQ(ActiveChildren(*stand), shown);
            std::vector<std::size_t> trees;
            std::vector<float> nearReach;
            // All three forms exist under the stand, including the two that are not shown, so each
            // can be examined at any preset.
            for (const char* form : {"LOD0", "LOD1", "LOD2"}) {
                const SceneObject* level = stand->Find(form);
                ASSERT_NE(level, nullptr) << form;
                const auto* renderer = level->GetComponent<InstancedRenderer>();
                ASSERT_NE(renderer, nullptr) << form;
                trees.push_back(renderer->Instances().size());
                nearReach.push_back(renderer->Levels().front().maxDistance);
            }
            EXPECT_GT(trees[0], 0u);
            // Every form must hold the same number of trees, or trees would appear or vanish with
            // the quality. The finer the form, the farther its nearest level has to reach.
            EXPECT_THAT(trees, testing::Each(trees[0]));
            EXPECT_GT(nearReach[0], nearReach[1]);
            EXPECT_GT(nearReach[1], nearReach[2]);
        }
        // Removed at once rather than later, so the next preset starts without these trees.
        scenery.DestroyNow();
    }
}

TEST_F(CourseSceneryTest, AFlagIsSpawnedFromMedAndTheCrowdMovesAtUltra) {
    for (const eQualityLevel preset : {Low, Med, High, Ultra}) {
        SCOPED_TRACE(EnumToString(preset));
        SceneObject& scenery = Raise(preset);
        // The course's own flag, and those that the region stands at the start and the finish.
        const std::vector<SceneObject*> spawners = With(scenery, "DecorationSpawner");
        ASSERT_GE(spawners.size(), 2u);
        for (const SceneObject* spawner : spawners) {
            EXPECT_EQ(spawner->GetComponent<DecorationSpawner>()->minLevelGeometryQuality, Med);
            // Relies on the quality levels being ordered: Low gives no child, while Med, High and
            // Ultra each give exactly one.
            EXPECT_EQ(ActiveChildren(*spawner), preset >= Med ? "decoration(Clone)" : "");
        }
        const std::vector<SceneObject*> uncullable = With(scenery, "DontCull");
        ASSERT_FALSE(uncullable.empty());
        EXPECT_TRUE(uncullable.front()->GetComponent<MeshRenderer>()->alwaysVisible);

        const std::vector<SceneObject*> spectators = With(scenery, "SnowboardCrowdAnimator");
        ASSERT_GT(spectators.size(), 4u);
        // Positions are kept by index, so the list of spectators must not be searched again before
        // the comparison. The figures are there even below Ultra, where their spectators are
        // inactive.
        std::vector<Vector3> before;
        for (const SceneObject* spectator : spectators)
            before.push_back(spectator->Find("Figure")->GetTransform().Position());
        RunFor(3.0f);
        int moved = 0;
        std::set<std::string> idles;
        for (std::size_t index = 0; index < spectators.size(); ++index) {
            const SceneObject& spectator = *spectators[index];
            EXPECT_EQ(spectator.IsActiveInHierarchy(), preset == Ultra);
            if (!spectator.IsActiveInHierarchy())
                continue;
            idles.emplace(spectator.GetComponent<Animator>()->StateName(0));
            // A figure counts once if it has shifted by more than 0.01 or is turned from its
            // neutral rotation, as some idles may do just one of these.
            moved += Distance(spectator.Find("Figure")->GetTransform().Position(), before[index]) > 0.01f ||
                     spectator.Find("Figure")->GetTransform().LocalRotation() != kIdentity;
        }
        if (preset == Ultra) {
            // With nine spectators at least five must have moved. None may still be in "stand"
            // after three seconds, and at least three different idles must be seen, so the crowd
            // does not act as one.
            EXPECT_GT(moved, static_cast<int>(spectators.size()) / 2);
            EXPECT_FALSE(idles.contains("stand"));
            EXPECT_GE(idles.size(), 3u);
        }
        scenery.DestroyNow();
    }
}

} // namespace
} // namespace TQ_SnowboardGame
