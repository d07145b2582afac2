/*
 * Checks helpers of the second framework, each test on its own: the search for the nearest rail
 * point, JSON decoding, the start-up workarounds and the placing of a model from one camera's view
 * in another's. The fixture adds nothing to EngineTest, so each test builds what it needs.
 */
#include "engine/gui/Gui.h"
#include "framework2/level/TQGrindTrack.h"
#include "framework2/support/Formats.h"
#include "framework2/support/Overscan.h"
#include "framework2/support/Workarounds.h"
#include "support/EngineTest.h"

namespace {

using namespace TQGameplay;

class SecondSupportTest : public EngineTest {};

TEST_F(SecondSupportTest, ARailIsFoundEvenThroughTheOrigin) {
    // The first rail has no points and must be passed over, the second lies 9 away in z, and the
    // third starts at the origin.
    const TQGrindTrack rails[] = {TQGrindTrack(), TQGrindTrack({{0, 0, 9}, {20, 0, 9}}),
                                  TQGrindTrack({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}})};
    // The rail is 1 unit away and is still found with a limit of 0, so 0 stands for no limit.
    const GrindTrackPoint middle = TQGrindTrack::FindClosestPointAlongTrack({7, 1, 0}, rails, 0.0f);
    EXPECT_EQ(middle.Track, &rails[2]);
    EXPECT_EQ(middle.Position, Vector3(7, 0, 0));
    EXPECT_EQ(middle.Direction, -kRight);
    EXPECT_FALSE(middle.AtEnd);

    // The rail's end is exactly 5 units away: a limit of 5 includes it, 4.9 does not.
    EXPECT_TRUE(TQGrindTrack::FindClosestPointAlongTrack({-5, 0, 0}, rails, 5.0f).AtEnd);
    EXPECT_FALSE(TQGrindTrack::FindClosestPointAlongTrack({-5, 0, 0}, rails, 4.9f).IsValid);
}

TEST_F(SecondSupportTest, JsonKeepsItsOwnMemoryOfErrors) {
    using namespace Support::MiniJsonExtensions;
    EXPECT_EQ(hashtableFromJson(toJson(Table{{"v", kUp}})), (Table{{"v", kUp}}));
    EXPECT_FALSE(arrayListFromJson("{}").has_value());
    EXPECT_FALSE(hashtableFromJson(R"({"a" 1})").has_value());
    // The missing colon marks a failure in this decoder only; the first framework keeps its own
    // flag.
    EXPECT_FALSE(Support::TQMiniJSON::lastDecodeSuccessful());
    EXPECT_TRUE(Shared::TQMiniJSON::lastDecodeSuccessful());
}

TEST_F(SecondSupportTest, OnlyAnActiveWorkaroundIsApplied) {
    // The constructor does the work, so the inactive one has to come first, while the log is still
    // empty.
    const TQGameServerCrashWorkaround disabled;
    EXPECT_FALSE(TQGameServerCrashWorkaround::didRun);
    EXPECT_FALSE(WasLogged("Applying workaround"));
    const TQViewportMissingWorkaround active;
    EXPECT_TRUE(WasLogged("Applying workaround"));
}

TEST_F(SecondSupportTest, AModelIsPlacedByTheScaleThatLeadsTheResizeArguments) {
    RegisterTypes<Camera, Support::TQCameraToCameraTransform>();
    const SceneObject& stage = Make(R"({"components": {"Camera": {}}, "children": [{"name": "Model", "components": {
        "TQCameraToCameraTransform": {"cameraFromObjectNames": ["Anchor"], "cameraTo": "..",
                                      "overrideYPosition": true, "adjustScale": true}}}]})");
    Scenes::Create("Anchor").GetTransform().SetPosition({4.0f, 2.0f, 0.0f});
    const Transform& model = stage.Find("Model")->GetTransform();
    const auto resize = [](const std::any& argument) { TQFrameworkBehaviour::FrameworkEvent("OnUIResize", argument); };

    // The first element is the scale and the model takes its inverse, 1 / 2 = 0.5; the 7 after it
    // has no effect.
    resize(std::vector<std::any>{Vector3(2.0f), 7});
    EXPECT_THAT(model.LocalScale(), IsNear(Vector3(0.5f), 1e-5f));
    EXPECT_THAT(Vector2(stage.GetComponent<Camera>()->WorldToScreenPoint(model.Position())),
                IsNear(Gui::WorldToScreen({4.0f, 2.0f}), 0.1f));

    // A bare vector, an empty list and a list led by a string each cost one error and leave the
    // earlier scale in place.
    for (const std::any& wrong : {std::any(Vector3(4.0f)), std::any(std::vector<std::any>{}),
                                  std::any(std::vector<std::any>{std::string("wide")})}) {
        resize(wrong);
        EXPECT_EQ(TakeErrors().size(), 1u);
        EXPECT_THAT(model.LocalScale(), IsNear(Vector3(0.5f), 1e-5f));
    }
}

} // namespace
