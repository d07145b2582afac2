/*
 * Checks how players are numbered and named as they join the world info, and what becomes of a
 * pawn's viewpoints as a controller takes and releases the pawn. The fixture writes prefabs for a
 * pawn and its viewpoints, so the second test runs the real spawn path: spawning makes the
 * viewpoints, possession hands them to the camera manager, and release takes them back.
 */
#include "framework/Types.h"
#include "framework/camera/TQCameraManager.h"
#include "framework/camera/TQPawnViewpoint.h"
#include "framework/players/TQController.h"
#include "framework/players/TQPlayerInfo.h"
#include "framework/profile/TQPlayerProfile.h"
#include "framework/session/TQWorldInfo.h"
#include "support/EngineTest.h"

namespace {

using namespace TQ_GameplayFramework;
using testing::SizeIs;

// The smallest viewpoint that can be instantiated; the tests look at who holds it, not at what it
// shows.
struct Lens : TQPawnViewpoint {
    static void Describe(TypeBuilder<Lens>& type) { type.Name("Test.Lens").Base<TQPawnViewpoint>(); }

protected:
    TQCameraViewpointInfo OnBecomeActive() override { return {}; }
    void OnBecomeInactive() override {}
    TQCameraViewpointInfo UpdateViewInfo() override { return {}; }
};

class PlayersTest : public EngineTest {
protected:
    PlayersTest() {
        RegisterFrameworkTypes();
        RegisterTypes<Lens>();
        WriteContent("Test/Lens.json", R"({"components": {"Lens": {}}})");
        // The same prefab is listed twice, so one pawn must yield two separate viewpoints.
        WriteContent("Test/Pawn.json",
                     R"({"components": {"TQPawn": {"viewpointPrefabs": ["@Test/Lens", "@Test/Lens"]}}})");
    }

    static std::shared_ptr<TQPlayerInfo> Join(bool isAI, bool isRemote) {
        auto player = std::make_shared<TQPlayerInfo>("Ann", isAI, isRemote, false, m_profile);
        TQWorldInfo::Instance()->AddPlayer(player);
        return player;
    }

    static inline const auto m_profile = std::make_shared<TQPlayerProfile>("Ann");
};

TEST_F(PlayersTest, LocalPlayersAreCountedInTurnAndOnlyALocalHumanKeepsItsProfile) {
    const auto first = Join(false, false);
    const auto remote = Join(false, true);
    const auto ai = Join(true, false);
    const auto second = Join(false, false);

    EXPECT_EQ(first->GetPlayerNumber(), 0);
    // A player's number is the count of non-remote players who joined before it. The remote one
    // gets 1 but does not use it up, so the AI gets 1 as well.
    EXPECT_EQ(remote->GetPlayerNumber(), 1);
    EXPECT_EQ(ai->GetPlayerNumber(), 1) << "a remote player is not counted";
    EXPECT_EQ(second->GetPlayerNumber(), 2);

    EXPECT_EQ(first->SavedProfile(), m_profile.get());
    EXPECT_EQ(remote->SavedProfile(), nullptr);
    EXPECT_EQ(ai->SavedProfile(), nullptr);

    EXPECT_EQ(first->GetName(), "PLAYER") << "the name is the derived class's to take from the profile";
    EXPECT_THAT(first->TempGUID(), testing::StartsWith("PLAYER"));
    // Six letters of PLAYER, then 36 characters that tell one player from another.
    EXPECT_THAT(first->TempGUID(), SizeIs(6 + 36));
    EXPECT_NE(first->TempGUID(), second->TempGUID());
}

TEST_F(PlayersTest, APawnKeepsOneSetOfViewpointsBesideItselfAndLendsThemToItsController) {
    SceneObject& slope = Scenes::Create("Slope");
    SceneObject& body = Scenes::Spawn("Test/Pawn", &slope);
    TQPawn& pawn = *body.GetComponent<TQPawn>();
    // Inactive ones are included, so a hidden duplicate would be counted too.
    const auto lensesOnSlope = [&] { return slope.GetComponentsInChildren<Lens>(true).size(); };

    // Switching off and on before the first step must not make a second pair.
    body.SetActive(false);
    body.SetActive(true);
    Step();
    ASSERT_THAT(pawn.Viewpoints(), SizeIs(2));
    EXPECT_EQ(lensesOnSlope(), 2u);
    for (const TQPawnViewpoint* viewpoint : pawn.Viewpoints()) {
        EXPECT_EQ(viewpoint->GetObject().Parent(), &slope);
        EXPECT_EQ(viewpoint->TargetPawn(), &pawn);
    }

    TQController& controller = Scenes::Create("Controller").AddComponent<TQController>();
    TQCameraManager& camera = Scenes::Create("Camera").AddComponent<TQCameraManager>();
    // Possession has to work before a camera manager is set; the camera is then given while no
    // pawn is held.
    controller.Posess(pawn);
    EXPECT_EQ(pawn.Controller(), &controller) << "without a camera";
    controller.UnPosess();

    controller.SetCameraManager(&camera);
    controller.Posess(pawn);
    EXPECT_EQ(camera.Viewpoints().Count(), 2);
    EXPECT_EQ(camera.GetActiveViewpoint(), pawn.Viewpoints().front());
    EXPECT_TRUE(pawn.IsOwner());

    controller.UnPosess();
    EXPECT_TRUE(camera.Viewpoints().IsEmpty());
    EXPECT_FALSE(pawn.IsPosessed());
}

} // namespace
