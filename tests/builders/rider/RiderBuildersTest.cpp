/*
 * Checks the riders, their clips and their textures as the builders make them from content. The
 * fixture spawns one rig, and the clip tests pose its joints at chosen times and measure hands and
 * feet relative to the front foot. The other tests go through the lists of riders, outfits and
 * boards. The last one writes faulty content and expects null and a logged error for each.
 */
#include "builders/rider/RiderBuilders.h"

#include "builders/rider/StanceSolver.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/Types.h"
#include "engine/render/assets/Mesh.h"
#include "engine/render/assets/Texture.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;

class RiderBuildersTest : public EngineTest {
protected:
    RiderBuildersTest() {
        // The builders are registered before the spawn, which loads a rider.
        RegisterRenderTypes();
        RegisterRiderBuilders();
        m_model = &Scenes::Spawn("Meshes/Characters/fred_rig");
    }

    // The name must be that of a joint in the rig, as the result of the search is not checked for
    // null.
    Transform& Joint(std::string_view name) { return m_model->FindDescendant(name)->GetTransform(); }

    // Sets each joint that the clip has a track for, and hands its present pose to the sampling.
    // Joints without a track keep what the clip before left them with, so poses carry over from
    // one call to the next.
    void Pose(const AnimationClip& clip, float time) {
        for (const AnimationClip::Track& track : clip.tracks) {
            const JointPose pose = track.Sample(time, LocalPoseOf(Joint(track.target)));
            Joint(track.target).SetLocalPose(pose.position, pose.rotation);
        }
    }

    SceneObject* m_model;
};

TEST_F(RiderBuildersTest, EveryRiderIsWithinTheTriangleBudgetAndFacesOutwards) {
    const std::vector<std::string> riders = Resources::List("Meshes/Characters", ".json");
    // The count is checked first, since an empty list would let the loop pass with nothing looked
    // at.
    ASSERT_EQ(riders.size(), 9u);
    for (const std::string& path : riders) {
        const Mesh& mesh = *Scenes::Spawn(path).GetComponentInChildren<SkinnedMeshRenderer>()->mesh;
        EXPECT_THAT(mesh.TriangleCount(), AllOf(Ge(2000), Le(3000))) << path;

        const MeshData& data = mesh.Data();
        for (const float side : {-1.0f, 1.0f}) {
            // Finds the vertex farthest to the left, then to the right. Its normal must point to
            // the same side, which it would not on a mesh turned inside out.
            const auto tip = std::ranges::max_element(data.positions, {}, [&](Vector3 at) { return at.x * side; });
            EXPECT_GT(data.normals[tip - data.positions.begin()].x * side, 0.0f) << path;
        }
    }
}

TEST_F(RiderBuildersTest, TheFeetStayInTheBindingsThroughEveryClip) {
    const auto clips = Resources::Require<ClipSet>("Riders/Clips");
    for (const AnimationClip& clip : clips->clips) {
        // A clip whose name begins with "menu_" ends the loop at once and is not checked. The
        // others are sampled every 0.05 s.
        for (float time = 0.0f; time <= clip.length && !clip.name.starts_with("menu_"); time += 0.05f) {
            Pose(clip, time);
            // The rear foot is measured in the front foot's own frame, so the result does not
            // depend on where the clip moves or turns the whole rider.
            const Vector3 rearFoot = Joint("L_toe").PointToLocal(Joint("R_toe").Position());
            ASSERT_THAT(rearFoot, IsNear(Vector3(0.5f, 0, 0), 0.025f)) << clip.name << " at " << time;
        }
    }
}

TEST_F(RiderBuildersTest, EachGrabPutsItsHandOnItsEdge) {
    // On the deck: the nose is at -x and the toe edge at +z.
    const struct {
        std::string grab;
        std::string hand;
        Vector3 place;
    } cases[] = {{"nosegrab", "L", {-0.76f, 0.07f, 0}}, {"tail", "R", {0.76f, 0.07f, 0}},
                 {"mute", "L", {0, 0, 0.14f}},          {"indy", "R", {0, 0, 0.14f}},
                 {"melon", "L", {-0.1f, 0, -0.14f}},    {"method", "L", {-0.1f, 0, -0.14f}},
                 {"stalefish", "R", {0.1f, 0, -0.14f}}, {"roastbeef", "R", {0, 0, -0.14f}},
                 {"crail", "R", {-0.5f, 0, 0.15f}},     {"seatbelt", "L", {0.66f, 0, 0.14f}}};
    // The front toe's place on the deck. With the feet 0.5 m apart, the rear one stands at x =
    // 0.25.
    const Vector3 frontToeOnDeck{-0.25f, 0.09f, 0};
    const auto clips = Resources::Require<ClipSet>("Riders/Clips");
    for (const auto& test : cases) {
        Pose(*clips->Find(test.grab + "_idle"), 0.4f);
        const Vector3 wrist = Joint(test.hand + "_hand").Position();
        const Vector3 along = Normalized(wrist - Joint(test.hand + "_forearm").Position());
        // The palm lies beyond the wrist in the direction of the forearm. It is taken into the
        // front toe's frame and moved by the toe's place on the deck: for the nose grab, (-0.51,
        // -0.02, 0) from the toe is (-0.76, 0.07, 0) on the deck. No turn is applied, so the toe's
        // axes must run along the deck's.
        const Vector3 palm = Joint("L_toe").PointToLocal(wrist + along * StanceSolver::kPalmLength) + frontToeOnDeck;
        EXPECT_THAT(palm, IsNear(test.place, 0.06f)) << test.grab;
    }
}

TEST_F(RiderBuildersTest, EveryOutfitAndBoardIsPaintedAllOver) {
    std::vector<std::string> paths = Resources::List("Textures/Boards", ".svg");
    const Json outfits = Resources::ReadJson("Riders/Outfits");
    for (const auto& [id, outfit] : outfits.Entries()) {
        // The entry "default" is no outfit with a texture of its own.
        if (id != "default")
            paths.push_back("Textures/Characters/" + id);
    }
    // 23 boards and 18 outfits.
    ASSERT_EQ(paths.size(), 23u + 18u);
    for (const std::string& path : paths) {
        const auto pixels = Resources::Require<Texture>(path)->GetImage().Pixels();
        // The least opaque pixel decides, so a single spot left unpainted is enough to fail.
        EXPECT_GT(std::ranges::min(pixels, {}, &Pixel::a).a, 128) << path;
    }
}

TEST_F(RiderBuildersTest, MistakesAreNamed) {
    WriteContent("Nobody.json", R"({"build": {"rider": {"wears": ["body", "cape"]}}})");
    EXPECT_EQ(Scenes::Template("Nobody"), nullptr);
    // The outfit "bare" gives no values, nor does "default", so a placeholder in the texture is
    // left with nothing to fill it.
    WriteContent("Riders/Outfits.json", R"({"default": {}, "bare": {}})");
    EXPECT_EQ(Resources::Load<Texture>("Textures/Characters/bare"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"cape\""), HasSubstr("nothing fills {")));
}

} // namespace
