/*
 * Dresses the ridden pawn and the menu models through their dressers, then reads the result back
 * from the renderers' main textures. The riding tests take the dresser from a pawn already set off
 * on a hill, while the menu tests spawn a prefab and need no pawn. Valid ids come first and then
 * an id, index or model that is missing, so that a fallback can be told from a look that was
 * merely kept.
 */
#include "engine/animation/Animator.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/Texture.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "framework/level/TQLevelInfo.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "presentation/rider/SnowboardBoardDresser.h"
#include "presentation/rider/SnowboardCharacterDresser.h"
#include "presentation/rider/SnowboardUICharacterDresser.h"
#include "riding/RiderTest.h"

namespace TQ_SnowboardGame {
namespace {

class DressingTest : public RiderTest {
protected:
    // A null renderer gives false, so a mesh that was not found fails the expectation instead of
    // being dereferenced.
    static bool Shows(const Renderer* renderer, const std::string& texture) {
        return renderer && renderer->material->MainTexture() == Resources::Require<Texture>(texture);
    }
};

TEST_F(DressingTest, ANewRiderReplacesTheModelAndANewOutfitOnlyTheTexture) {
    m_animated = true;
    const TestHill hill(10.0f);
    SetOff(hill, 10.0f);
    auto& dresser = *Pawn().GetComponent<SnowboardCharacterDresser>();
    const SceneObject& container = *Pawn().GetObject().Find("CharacterMeshContainer");

    dresser.DressCharacter("DB_CHARACTER_JOYCE", 0);
    // The handle is a probe for the model's lifetime: it must still hold after a change of outfit
    // and be empty once another rider's model has replaced this one.
    const Handle<SceneObject> joycesFoot = dresser.LeftFoot();
    dresser.DressCharacter("DB_CHARACTER_JOYCE", 1);
    EXPECT_TRUE(joycesFoot);
    // Outfit indices start at 0 but texture names at 01, so index 1 is expected to show _02.
    EXPECT_TRUE(Shows(dresser.CharacterMesh(), "Textures/Characters/DB_OUTFIT_JOYCE_02"));

    dresser.DressCharacter("DB_CHARACTER_TYLER", 5);
    EXPECT_TRUE(WasLogged("OUTFIT INDEX OUT OF BOUNDS!"));
    EXPECT_TRUE(Shows(dresser.CharacterMesh(), "Textures/Characters/DB_OUTFIT_TYLER_01"));
    EXPECT_FALSE(joycesFoot);
    // This has to stop the test on failure, because the next line indexes the first child. A count
    // of one also proves that Joyce's rig is gone and not just hidden.
    ASSERT_EQ(container.Children().size(), 1u);
    EXPECT_EQ(container.Children()[0]->Name(), "tyler_rig(Clone)");

    // What a peer sends may be anything.
    dresser.DressCharacter("DB_CHARACTER_NOBODY", -1);
    // The errors are dropped unmatched; what counts is that a rider is still shown, here Fred in
    // the first outfit.
    TakeErrors();
    EXPECT_TRUE(Shows(dresser.CharacterMesh(), "Textures/Characters/DB_OUTFIT_FRED_01"));
    EXPECT_TRUE(container.IsActiveSelf());

    // Dressing without a level info hides the container, and the frames ridden afterwards must
    // bring it back.
    TQLevelInfo::Instance()->DestroyNow();
    dresser.DressCharacter("DB_CHARACTER_ZOEY", 0);
    EXPECT_FALSE(container.IsActiveSelf());
    Ride(0.3f);
    TakeErrors(); // the shadows miss the level info too
    EXPECT_TRUE(container.IsActiveSelf());
}

TEST_F(DressingTest, TheFirstBoardStandsInForOneThatIsGone) {
    m_animated = true;
    const TestHill hill(10.0f);
    SetOff(hill, 10.0f);
    auto& dresser = *Pawn().GetObject().GetComponentInChildren<SnowboardBoardDresser>();
    // A known board goes on first, so that ending with snowboard_01 proves a fallback and not just
    // an unchanged look.
    dresser.DressBoard("snowboard_23", nullptr);
    dresser.DressBoard("snowboard_24", nullptr);
    EXPECT_TRUE(Shows(dresser.SnowboardMesh(), "Textures/Boards/snowboard_01"));
}

TEST_F(DressingTest, TheMenuShowsEachRiderAloneInEachOutfitAndPlaysItsAnimations) {
    SceneObject& riders = Scenes::Spawn("Prefabs/Riders/MenuRiders");
    auto& dresser = *riders.GetComponent<SnowboardUICharacterDresser>();
    for (const SnowboardCharacterDefinition& rider : SnowboardGameDatabase::Instance()->CharacterDefinitions) {
        Animator* animator = nullptr;
        for (int outfit = 0; outfit < std::ssize(rider.outfits); ++outfit) {
            // The animator of the last outfit is used after the loop, so a rider with triggers
            // needs at least one outfit.
            animator = dresser.DressCharacter(rider.id, outfit);
            const auto shown = riders.GetComponentsInChildren<SkinnedMeshRenderer>();
            ASSERT_EQ(shown.size(), 1u) << rider.id;
            EXPECT_TRUE(Shows(shown[0], rider.outfits[outfit].TexturePath()));
        }
        for (const std::string& trigger : rider.uiAnimation) {
            animator->SetTrigger(trigger);
            Step();
            EXPECT_EQ(animator->StateName(0), "menu_" + trigger);
        }
    }

    riders.Find("zoey_rig")->DestroyNow();
    // Without its rig the rider yields null, and the rider shown before must not stay visible in
    // its place.
    EXPECT_EQ(dresser.DressCharacter("DB_CHARACTER_ZOEY", 0), nullptr);
    EXPECT_TRUE(WasLogged("BD name: zoey_rig not found!"));
    EXPECT_EQ(riders.GetComponentInChildren<SkinnedMeshRenderer>(), nullptr);
}

TEST_F(DressingTest, TheMenuBoardTurnsAndKeepsItsLookForAnUnknownId) {
    SceneObject& board = Scenes::Spawn("Prefabs/Riders/MenuBoard");
    auto& dresser = *board.GetComponent<SnowboardBoardDresser>();
    const auto* deck = board.GetComponentInChildren<MeshRenderer>();
    dresser.DressUIBoard("snowboard_23", nullptr);
    dresser.DressUIBoard("snowboard_24", nullptr);
    EXPECT_THAT(TakeErrors(), testing::Contains("There is no board with ID: snowboard_24"));
    EXPECT_TRUE(Shows(deck, "Textures/Boards/snowboard_23"));

    // Four steps of 0.25 s make one second, after which the deck stands on end: its right axis
    // points down and its up axis lies level, 42 degrees round the vertical from forward.
    Step(4, 0.25f);
    EXPECT_THAT(deck->GetTransform().Right(), IsNear(kDown, 1e-3f));
    EXPECT_THAT(deck->GetTransform().Up(), IsNear(AngleAxis(42.0f, kUp) * kForward, 1e-3f));
}

} // namespace
} // namespace TQ_SnowboardGame
