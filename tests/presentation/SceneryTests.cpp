#include "app/Types.h"
#include "engine/render/renderers/LodGroup.h"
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

} // namespace
} // namespace TQ_SnowboardGame
