/*
 * Checks the framework parts that prepare a level: spawn points, level info, preloaded copies and
 * placement by screen shape. Objects are made by name or from JSON, and a frame or two lets their
 * components act. Tests that depend on a game first put a disabled one into TQWorldInfo, so the
 * world does not start its own.
 */
#include "engine/core/Screen.h"
#include "engine/render/Types.h"
#include "engine/render/assets/ShaderValues.h"
#include "framework/Types.h"
#include "framework/components/Hider.h"
#include "framework/level/TQLevelInfo.h"
#include "framework/level/TQPreloadedManager.h"
#include "framework/level/TQSpawnPoint.h"
#include "framework/session/TQGame.h"
#include "framework/session/TQWorldInfo.h"
#include "support/EngineTest.h"

namespace {

using namespace TQ_GameplayFramework;

class LevelTest : public EngineTest {
protected:
    LevelTest() {
        // Light, TQLevelInfo and the other components must be registered before JSON can name
        // them.
        RegisterRenderTypes();
        RegisterFrameworkTypes();
    }

    /// A game that never begins, which is enough to keep the world from making one.
    static TQGame& PretendToPlay() {
        // Disabling it in the callback means that the game is already off when AddComponent
        // returns, before a frame could begin it.
        TQGame& game = Scenes::Create("Game").AddComponent<TQGame>([](TQGame& made) { made.SetEnabled(false); });
        TQWorldInfo::Instance()->setActiveGame(&game);
        return game;
    }
};

TEST_F(LevelTest, SpawnPointsAreFlaggedByTheirNames) {
    const auto flagsOf = [](const char* name) {
        const auto& point = Scenes::Create(name).AddComponent<TQSpawnPoint>();
        return std::array{point.isSinglePlayerSpawn, point.isMultiplayerSpawn1, point.isMultiplayerSpawn2};
    };
    EXPECT_EQ(flagsOf("start"), (std::array{true, false, false}));
    // A multiplayer mark in the name outweighs "start".
    EXPECT_EQ(flagsOf("start_mp1"), (std::array{false, true, false}));
    EXPECT_EQ(flagsOf("mp2"), (std::array{false, false, true}));
    // The names are matched by case, so a capital letter leaves all the flags off.
    EXPECT_EQ(flagsOf("Start"), (std::array{false, false, false}));

    Scenes::Find("start")->SetActive(false);
    // Four points were made, and the inactive one is not counted.
    EXPECT_EQ(TQSpawnPoint::GetAllSpawnpoints().size(), 3u);
}

TEST_F(LevelTest, ANewLevelInfoTakesOverAndLightsTheShaders) {
    PretendToPlay();
    const Handle<TQLevelInfo> old = &Scenes::Create("Old").AddComponent<TQLevelInfo>();
    // The "." makes the sun the light on this same object, and a turn of 90 degrees about x points
    // it down. The wind's direction (2, 0, 0) is brought to length 1, while the speed of 5 stays
    // as it is.
    const SceneObject& level = Make(R"({"rotation": [90, 0, 0], "components": {"Light": {"intensity": 2},
        "TQLevelInfo": {"lightingInfo": {"SunLight": "."}, "weatherInfo": {"WindDirectionAndSpeed": [2, 0, 0, 5]}}}})");
    Step(2);
    EXPECT_FALSE(old);
    ASSERT_EQ(TQLevelInfo::Instance(), level.GetComponent<TQLevelInfo>());
    EXPECT_THAT(TQLevelInfo::Instance()->lightingInfo.sunDirection, IsNear(kDown, 1e-5f));
    EXPECT_EQ(ShaderValues::Global().GetVector("_WindDirectionAndSpeed"), Vector4(1, 0, 0, 5));
}

TEST_F(LevelTest, AMarkedObjectGetsOneStrippedCopyInALiveGameOnly) {
    TQGame& game = PretendToPlay();
    const auto* marked = R"({"name": "Popup", "components": {"TQPreloadedObject": {}, "Hider": {}},
                             "children": [{"name": "Label"}]})";
    Make(marked);
    // The same object is made again during a replay and must add no copy, so the one found below
    // comes from the live game.
    game.SetIsReplay(true);
    Make(marked);
    Step();

    const auto& copies = TQPreloadedManager::GetInstance().GetObject().Children();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]->Name(), "preloaded_Popup");
    // The copy is stripped: it loses the Hider component and the child that the marked object had.
    EXPECT_EQ(copies[0]->GetComponent<Hider>(), nullptr);
    EXPECT_TRUE(copies[0]->Children().empty());
}

TEST_F(LevelTest, AnObjectSlidesWithTheShapeOfTheScreen) {
    const SceneObject& object = Make(R"({"components": {"AspectRatioTransform": {
        "firstAspect": 1, "secondAspect": 2, "secondPosition": [10, 0, 0]}}})");
    // A width of 1500 gives an aspect of 1.5, halfway from 1 to 2 and so x = 5. An aspect of 3
    // lies past the second one and stays at its position, 10.
    for (const auto& [width, x] : {std::pair{1500, 5.0f}, {3000, 10.0f}}) {
        Screen::SetSize(width, 1000);
        Step();
        EXPECT_EQ(object.GetTransform().LocalPosition().x, x);
    }
}

} // namespace
