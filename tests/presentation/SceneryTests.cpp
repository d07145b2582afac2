#include <set>

#include "app/Types.h"
#include "engine/animation/Animator.h"
#include "engine/render/assets/ShaderValues.h"
#include "engine/render/renderers/LodGroup.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "framework/quality/TQQualitySettings.h"
#include "gamedata/Namespace.h"
#include "support/EngineTest.h"

namespace TQ_SnowboardGame {
namespace {

using enum eQualityLevel;

class SceneryTest : public EngineTest {
protected:
    SceneryTest() { RegisterAllTypes(); }

    static std::string ActiveChildren(const SceneObject& object) {
        std::string names;
        for (const SceneObject* child : object.Children())
            names += child->IsActiveInHierarchy() ? child->Name() : "";
        return names;
    }
};

TEST_F(SceneryTest, ATreeShowsTheOneFormOfItsQualityIfItHasThat) {
    TQQualitySettings::useLowResScene = true;
    const SceneObject& tree = Make(R"({"components": {"LodGroup": {"distances": [20]}, "TreeConfigurator": {}},
                                       "children": [{"name": "LOD0"}, {"name": "LOD2"}]})");
    Step();
    EXPECT_EQ(ActiveChildren(tree), "LOD0LOD2");
    EXPECT_NE(tree.GetComponent<LodGroup>(), nullptr);

    TQQualitySettings::useLowResScene = false;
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
    EXPECT_EQ(global.GetVector("_SunColor"), Vector4(1.0f));
    EXPECT_TRUE(object.GetComponent<MeshRenderer>()->alwaysVisible);
}

} // namespace
} // namespace TQ_SnowboardGame
