/*
 * Builds objects from JSON and runs them in the test engine, to show that content may name these
 * components without an error being logged. The fixture registers the types first, as the JSON
 * finds components by name. The second test goes further and reads back a drawn frame to measure
 * where the stick's two marks lie.
 */
#include "app/Types.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Window.h"
#include "support/EngineTest.h"

// Components that content may use, though none of the game's does.

namespace {

struct SpareComponents : EngineTest {
    SpareComponents() { RegisterAllTypes(); }
};

TEST_F(SpareComponents, ThoseWithoutBehaviourLoadByNameAndRunQuietly) {
    Make(R"({"name": "Gate", "components": {
        "HeadTracking": {"ScreenDistance": 10, "HeadPosOverride": "."}, "SnowboardRaceNodeManager": {"nodes": ["."]},
        "FontInfo": {"fontText": "Title"}, "SnowboardAIController": {}, "SnowboardNetworkController": {},
        "TQDebugCommands": {}, "TQMarketingScreenshots": {}, "TQFacebook": {}, "TQGameplayRecorder": {}, "ODRManager": {},
        "TQAnalyticsWindows": {}, "TQAnalyticsiOS": {}, "TQTimeiOS": {}}})");
    RunFor(0.2f);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SpareComponents, TheVisualizerShowsTheRawAndTheShapedStick) {
    constexpr int kPixels = 200; // for four units
    const Window window({.width = kPixels, .height = kPixels, .offscreen = true});
    // The camera hangs 10 units up and looks straight down. An orthographic size of 2 is half the
    // height seen, so 200 pixels show four units.
    Make(R"({"position": [0, 10, 0], "rotation": [90, 0, 0], "components": {
        "Camera": {"orthographic": true, "orthographicSize": 2}, "GizmoView": {}, "InputVisualizer": {}}})");
    InputFeed::SetAxis(PadAxis::LeftX, 1.0f);
    InputFeed::SetAxis(PadAxis::LeftY, 1.0f);
    Step();
    m_engine->Frame(kFrame, true);

    const Image frame = window.ReadFrame();
    const auto stickXDrawnIn = [&](std::uint8_t Pixel::*channel) {
        float sum = 0.0f;
        float count = 0.0f;
        for (int index = 0; index < kPixels * kPixels; ++index) {
            const Pixel& pixel = frame.Pixels()[index];
            // The bound on blue keeps out white and other pale pixels, which are strong in red and
            // green too.
            if (pixel.*channel > 200 && pixel.b < 50) {
                sum += static_cast<float>(index % kPixels);
                ++count;
            }
        }
        // The mean column becomes units from the middle: column 150 gives (0.75 - 0.5) * 4 = 1. If
        // no pixel matched, 0 / 0 gives NaN and the check fails.
        return (sum / count / kPixels - 0.5f) * 4.0f;
    };
    EXPECT_NEAR(stickXDrawnIn(&Pixel::r), 1.0f, 0.05f);
    // With both axes full the raw stick is (1, 1). The shaped one is held to length 1, so its x is
    // 1 / sqrt(2), about 0.71.
    EXPECT_NEAR(stickXDrawnIn(&Pixel::g), 0.71f, 0.05f);
}

} // namespace
