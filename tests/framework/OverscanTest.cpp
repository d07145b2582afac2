/*
 * Puts sprites of known size near the edge of the GUI camera's view and checks where the overscan
 * helpers leave them, then checks that models in front of a second camera line up with GUI
 * widgets. The expected numbers follow from each panel's position, size and pivot. The helper
 * tests call the helpers directly; the model tests create the widgets first and then raise
 * OnUIResize, on which the models are placed.
 */
#include "engine/gui/Gui.h"
#include "engine/gui/GuiSprite.h"
#include "framework/overscan/TQCameraDrawOverscan.h"
#include "framework/overscan/TQCameraToCameraTransform.h"
#include "framework/overscan/TQOverscanHelper.h"
#include "support/EngineTest.h"

namespace {

using namespace TQ_GameplayFramework::Support;

/// At 16:9 the safe area reaches 16 units to each side and 9 up and down.
struct Overscan : EngineTest {
    SceneObject& Panel(std::string name, Vector2 position, Vector2 size, GuiPivot pivot = GuiPivot::Center) {
        SceneObject& object = Scenes::Create(std::move(name));
        object.GetTransform().SetPosition({position, 0.0f});
        GuiSprite& sprite = object.AddComponent<GuiSprite>();
        sprite.size = size;
        sprite.pivot = pivot;
        return object;
    }
    static bool IsInside(const SceneObject& object) {
        return !TQCameraDrawOverscan::IsOutOfBounds(Gui::GetCamera(), DrawnBounds(object));
    }
};

TEST_F(Overscan, WhatIsPushedInsideDragsItsGroupAlongOnTheChosenAxes) {
    // The left edge starts at -15.25 - 1 = -16.25. A shift of 0.3 brings it to -15.95, just inside
    // 16. The top edge at 10 is outside too, but y stays 9 because the call names X alone.
    const SceneObject& title = Panel("Title", {-15.25f, 9.0f}, {2.0f, 2.0f});
    // Already inside, so its move of 0.3 can come only from being in the title's group.
    const SceneObject& badge = Panel("Badge", {0.0f, 0.0f}, {1.0f, 1.0f});
    TQOverscanHelper::MoveRendererGroupInsideOverscan(
        Gui::GetCamera(), TQOverscanHelper::Names{"Title", "Badge", "Absent"}, {"Title"}, eOverscanAxis::X);
    EXPECT_THAT(title.GetTransform().Position(), IsNear(Vector3(-14.95f, 9.0f, 0.0f), 0.001f));
    EXPECT_THAT(badge.GetTransform().Position(), IsNear(Vector3(0.3f, 0.0f, 0.0f), 0.001f));

    // At 40 units it is wider than the 32 available, so no position fits and the call has to
    // report that.
    TQOverscanHelper::MoveRendererInsideOverscan(Gui::GetCamera(), &Panel("Wide", {}, {40.0f, 1.0f}),
                                                 eOverscanAxis::XY);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("FAILSAFE: Cannot move renderer inside overscan!"));
}

TEST_F(Overscan, ScalingShrinksInEveryCorner) {
    // Each corner overruns both axes: 14 + 2.75 = 16.75 and 7 + 2.75 = 9.75. Two units of room
    // remain, so the scale can be at most 2 / 2.75, about 0.727.
    for (const Vector2& corner : {Vector2(-14.0f, 7.0f), Vector2(14.0f, -7.0f)}) {
        SceneObject& panel = Panel("Panel", corner, {5.5f, 5.5f});
        TQOverscanHelper::ScaleRendererInsideOverscan(Gui::GetCamera(), &panel, eOverscanAxis::None);
        EXPECT_THAT(panel.GetTransform().LocalScale(), IsNear(Vector3(0.7f, 0.7f, 1.0f), 0.001f));
    }
}

TEST_F(Overscan, AGroupShrinksToOneScaleAndIsRecentred) {
    SceneObject& fits = Panel("Fits", {0.0f, 0.0f}, {4.0f, 2.0f}, GuiPivot::TopLeft);
    // Half of 34.3 is 17.15; at a scale of 0.93 it is about 15.95, which fits. The other panel
    // takes the same scale though it fitted before.
    SceneObject& tooWide = Panel("TooWide", {0.0f, 3.0f}, {34.3f, 2.0f});
    TQOverscanHelper::ResizeOutOfBoundsGroup<GuiSprite>(Gui::GetCamera(), {&fits, nullptr, &tooWide}, eOverscanAxis::Y);
    EXPECT_TRUE(IsInside(tooWide));
    EXPECT_THAT(fits.GetTransform().LocalScale(), IsNear(Vector3(0.93f, 0.93f, 1.0f), 0.001f));
    // Scaling about the top left pivot takes the centre from (2, -1) to (1.86, -0.93). Only y, the
    // requested axis, is then put back to -1.
    EXPECT_THAT(DrawnBounds(fits).Center(), IsNear(Vector3(1.86f, -1.0f, 0.0f), 0.001f));
}

TEST_F(Overscan, AModelLinesUpWithItsWidgetsOnceTheyAllExist) {
    RegisterTypes<Camera, TQCameraToCameraTransform>();
    const SceneObject& stage = Make(R"({"components": {"Camera": {}}, "children": [{"name": "Model", "components": {
        "TQCameraToCameraTransform": {"cameraFromObjectNames": ["Left", "Right"], "cameraTo": "..", "overrideYPosition": true}}}]})");
    const Transform& model = stage.Find("Model")->GetTransform();
    const auto resize = [] {
        TQ_GameplayFramework::TQFrameworkBehaviour::FrameworkEvent("OnUIResize", std::vector<std::any>{kOne});
    };

    // One of the two named widgets is still absent, so there is no midpoint and the model stays
    // put.
    Panel("Left", {4.0f, 2.0f}, {1.0f, 1.0f});
    resize();
    EXPECT_EQ(model.Position(), kZero);

    Panel("Right", {8.0f, 4.0f}, {1.0f, 1.0f});
    resize();
    EXPECT_THAT(Vector2(stage.GetComponent<Camera>()->WorldToScreenPoint(model.Position())),
                IsNear(Gui::WorldToScreen({6.0f, 3.0f}), 0.1f));
}

TEST_F(Overscan, AModelTooWideForTheRoomBetweenItsWidgetsStandsBackUntilItFits) {
    RegisterTypes<Camera, TQCameraToCameraTransform>();
    // The room at distance 4 suits a width of 0.5 but not one of 12. The second model lists the
    // widgets in reverse, so their order must not matter.
    const SceneObject& stage = Make(R"({"components": {"Camera": {}}, "children": [
        {"name": "Narrow", "components": {"TQCameraToCameraTransform": {"cameraFromObjectNames": ["Left", "Right"],
            "cameraTo": "..", "overrideYPosition": true, "distanceFromTo": 4, "widthBetween": 0.5}}},
        {"name": "Wide", "components": {"TQCameraToCameraTransform": {"cameraFromObjectNames": ["Right", "Left"],
            "cameraTo": "..", "overrideYPosition": true, "distanceFromTo": 4, "widthBetween": 12}}}]})");
    Panel("Left", {-3.0f, 0.0f}, {1.0f, 1.0f});
    Panel("Right", {3.0f, 0.0f}, {1.0f, 1.0f});
    TQ_GameplayFramework::TQFrameworkBehaviour::FrameworkEvent("OnUIResize", std::vector<std::any>{kOne});

    const Camera& camera = *stage.GetComponent<Camera>();
    const Vector3 eye = stage.GetTransform().Position();
    // Distances are taken from the near plane, as the rays start there.
    EXPECT_NEAR(Length(stage.Find("Narrow")->GetTransform().Position() - eye), 4.0f + camera.nearClip, 0.01f);
    // The wide one's edges come to the inner edges of the widgets, and stay inside them.
    const Vector3 wide = stage.Find("Wide")->GetTransform().Position();
    const float left = camera.WorldToScreenPoint(wide - Vector3(6.0f, 0.0f, 0.0f)).x;
    const float right = camera.WorldToScreenPoint(wide + Vector3(6.0f, 0.0f, 0.0f)).x;
    const float leftEdge = Gui::WorldToScreen({-2.5f, 0.0f}).x;
    const float rightEdge = Gui::WorldToScreen({2.5f, 0.0f}).x;
    EXPECT_THAT(left, testing::AllOf(testing::Ge(leftEdge), testing::Le(leftEdge + 2.0f)));
    EXPECT_THAT(right, testing::AllOf(testing::Le(rightEdge), testing::Ge(rightEdge - 2.0f)));
}

} // namespace
