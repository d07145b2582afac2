/*
 * Runs the rewarded video, the music bar and the shapes that pulse with the menu song on simulated
 * frames. The video tests share StartScreen, which sets up the core, the plugin handler and a
 * canvas with one button. They then ask for a video, let time run or raise the mediation events by
 * hand, and read the profile and the input blocks. The last two tests build their single object
 * themselves and measure its transform.
 */
#include "UITest.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Settings.h"
#include "gamedata/SnowboardPluginHandler.h"
#include "host/overlay/SystemOverlay.h"
#include "platform/mediation/TQMediationController.h"
#include "ui/Services.h"
#include "ui/screens/UIMenuBase.h"
#include "ui/sound/AudioAnimation.h"
#include "ui/sound/MusicBarController.h"
#include "ui/sound/UISoundController.h"

using namespace TQ_SnowboardGame;
using namespace TQ_SnowboardGame::UI;

namespace {

class CanvasScreen : public UIMenuBase {
public:
    void HandleUserReward(int reward) override { m_video.PayReward(reward); }
};

class MenuBaseTest : public UITest {
protected:
    // The canvas has its button before the component is added, so the menu starts on a complete
    // canvas.
    CanvasScreen& StartScreen() {
        Scenes::Spawn("Prefabs/TQCore");
        SnowboardPluginHandler::GetInstance()->Initialize();
        Step(3);
        SceneObject& canvas = Make(R"({"components": {"GuiCanvas": {}},
            "children": [{"name": "BTN_PLAY", "position": [-14, 9, 0], "extends": "Prefabs/Widgets/Button"}]})");
        return canvas.AddComponent<CanvasScreen>();
    }
};

TEST_F(MenuBaseTest, AWatchedVideoPaysOnceAndLeavesTheInputFree) {
    CanvasScreen& screen = StartScreen();
    const std::int64_t before = Profile().profileEXP;
    screen.TryWatchVideo();
    ASSERT_TRUE(RunUntil(SystemOverlay::IsModalShown, 2.0f));
    RunFor(6.0f);
    Press({Key::Escape});
    RunFor(1.0f);
    // The balance must have grown by exactly one reward, so a second payment when Escape closes
    // the modal would show here.
    EXPECT_EQ(Profile().profileEXP, before + Services::Mediation()->RewardAmount());
    EXPECT_FALSE(Gui::SpriteInput().IsBlocked());

    // The request has been served by now, so another ready event must not open a modal.
    Services::Mediation()->videoAdReadyEevent.Raise();
    Step(5);
    EXPECT_FALSE(SystemOverlay::IsModalShown()) << "a video that no one asked for";
}

TEST_F(MenuBaseTest, AFailedVideoIsExplainedWhileTheCanvasWaits) {
    Settings::Set("ads.rewardedVideos", false);
    StartScreen().TryWatchVideo();
    Services::Mediation()->videoAdRequestFailedEevent.Raise();
    Step(2);
    EXPECT_TRUE(Gui::CanvasInput().IsBlocked());
    Tap("BTN_CLOSE");
    Tap("BTN_PLAY");
}

TEST_F(UITest, TheMusicBarStaysUpForItsTimeAfterTheLastCall) {
    SceneObject& object = Make(R"({"extends": "Prefabs/Widgets/MusicBar", "components": {"MusicBarController": {}}})");
    MusicBarController& bar = *object.GetComponent<MusicBarController>();
    for (int call = 0; call < 2; ++call) {
        bar.ShowText();
        RunFor(8.0f);
        EXPECT_EQ(object.GetTransform().LocalPosition().y, 0.0f);
    }
    // The second call came at 8 s and was checked at 16 s, later than the 11.1 s within which one
    // call runs out. So a call starts the time anew, and 3.1 s after that check the bar is down at
    // -2.
    RunFor(3.1f);
    EXPECT_EQ(object.GetTransform().LocalPosition().y, -2.0f);
}

TEST_F(UITest, ShapesPulseWithTheMenuSongByAtMostAHalf) {
    SceneObject& shape = Scenes::Create("Shape");
    auto& animation = shape.AddComponent<AudioAnimation>();
    animation.RefAudio = UISoundController::GetInstance()->UIMusic();
    animation.AddObject({.m_transform = &shape, .m_spectrumCap = 0.15f, .m_scaleFactor = Vector3(1.2f)});
    UISoundController::GetInstance()->PlayUIMusic();
    float largest = 0.0f;
    for (int frame = 0; frame < 600; ++frame, Step())
        largest = std::max(largest, shape.GetTransform().LocalScale().x);
    EXPECT_GT(largest, 1.1f);
    // 1.8 is the scale factor 1.2 times one and a half.
    EXPECT_LE(largest, 1.8f);
}

} // namespace
