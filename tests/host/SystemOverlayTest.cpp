/*
 * Drives the system dialogs and the rewarded video through raw input and checks which answers come
 * back. Ask and PlayVideo hand the overlay a callback that appends to m_answers, so a test
 * compares its whole run of answers in order, true for accepted. Press and the helpers built on it
 * also check that the game sees none of that input.
 */
#include "host/overlay/SystemOverlay.h"

#include "engine/gui/Gui.h"
#include "engine/input/InputFeed.h"
#include "support/EngineTest.h"

using namespace testing;

namespace {

class SystemOverlayTest : public EngineTest {
protected:
    void Ask(std::string title = "Title") {
        SystemOverlay::ShowDialog({std::move(title), "Message", "Yes", "No", Recorder()});
        // The dialog must be up before a test feeds it input; while another is showing, this one
        // waits its turn.
        Step(2);
    }

    void PlayVideo() {
        SystemOverlay::ShowFullScreenAd(AdKind::RewardedVideo, {"Video", "Notice", "Close", "Collect"}, Recorder());
        Step(2);
    }

    std::function<void(bool)> Recorder() {
        // The callback keeps a pointer to the fixture, so it must not be called after the test has
        // ended.
        return [this](bool accepted) { m_answers.push_back(accepted); };
    }

    /// Fails if the game sees any of it.
    void Press(const std::function<void(bool down)>& feed) {
        // Both edges are checked for two frames each, since a release that leaked through could
        // act in the game even when its press was hidden.
        for (const bool down : {true, false}) {
            feed(down);
            for (int frame = 0; frame < 2; ++frame) {
                Step();
                EXPECT_FALSE(Input::AnyHeld() || Input::GetButton(PadButton::A).released ||
                             Input::GetKey(Key::Escape).released || Input::PointerButton().released);
            }
        }
    }

    // The leading colons are needed: the testing namespace also has a matcher called Key, which
    // would make the bare name ambiguous as a parameter type.
    void PressKey(::Key key) {
        Press([key](bool down) { InputFeed::SetKey(key, down); });
    }

    void Click(const std::string& name) {
        const std::vector<GuiPressable> controls = Gui::Pressables();
        const auto control = std::ranges::find(controls, name, &GuiPressable::name);
        // A missing control ends only this helper, not the calling test, which goes on without the
        // click.
        ASSERT_NE(control, controls.end());
        InputFeed::MoveMouse(control->screenPosition);
        Press(InputFeed::SetMouseButton);
    }

    std::vector<bool> m_answers;
};

TEST_F(SystemOverlayTest, ADialogAnswersToMouseKeysAndPadEvenWhenTheGameHasLockedItsControls) {
    Gui::SpriteInput().Lock();
    Ask();
    Click("SYSTEM_DECLINE");
    Ask();
    Click("SYSTEM_ACCEPT");
    Ask();
    PressKey(Key::Escape);
    Ask();
    Press([](bool down) { InputFeed::SetButton(PadButton::A, down); });
    Ask();
    // Left moves the choice to "No" and Return confirms it, hence the last false; pad A above
    // confirmed the "Yes" that a dialog starts on.
    PressKey(Key::Left);
    PressKey(Key::Return);

    EXPECT_THAT(m_answers, ElementsAre(false, true, false, true, false));
    InputFeed::SetKey(Key::Space, true);
    Step();
    EXPECT_TRUE(Input::GetButton(PadButton::A).pressed) << "the game has its input back";
}

TEST_F(SystemOverlayTest, DialogsTakeTurnsAndIgnoreThePressThatOpenedThem) {
    InputFeed::SetKey(Key::Space, true);
    Step();
    Ask("First");
    Ask("Second");
    // This release belongs to a press older than both dialogs, so the first must still be up.
    InputFeed::SetKey(Key::Space, false);
    Step(2);
    EXPECT_THAT(Gui::ReadableTexts(), AllOf(Contains("FIRST"), Not(Contains("SECOND"))));

    PressKey(Key::Space);
    EXPECT_THAT(Gui::ReadableTexts(), AllOf(Contains("SECOND"), Not(Contains("FIRST"))));
    EXPECT_THAT(m_answers, ElementsAre(true));
}

TEST_F(SystemOverlayTest, WhatIsHeldAsADialogOpensOrClosesActsNeitherInItNorInTheGameUntilLetGo) {
    const auto holdStick = [](float sideways) { InputFeed::SetAxis(PadAxis::LeftX, sideways); };
    // Towards "No" as the first dialog opens, and on through it and the next; each is answered by a fresh press.
    holdStick(-1.0f);
    Step();
    Ask("First");
    Ask("Second");
    PressKey(Key::Return);
    EXPECT_EQ(Input::GetAxis(PadAxis::LeftX), 0.0f) << "the game must not have the stick back while a dialog is up";
    PressKey(Key::Return);
    Step(2);
    EXPECT_EQ(Input::GetAxis(PadAxis::LeftX), 0.0f) << "the stick held through the dialogs must not move the game";
    // The stick has to be seen at rest for a frame before a push counts as new.
    holdStick(0.0f);
    Step();
    holdStick(-1.0f);
    Step();
    EXPECT_EQ(Input::GetAxis(PadAxis::LeftX), -1.0f) << "pushed anew";
    holdStick(0.0f);

    // Pushed towards "No" in a dialog, and held as the next one comes in turn.
    Ask("Third");
    Ask("Fourth");
    // This push moves the third dialog to "No", so it answers false; still held, it leaves the
    // fourth on "Yes", which answers true.
    holdStick(-1.0f);
    PressKey(Key::Return);
    PressKey(Key::Return);
    holdStick(0.0f);
    Step(2);

    // A key and a pad button held as the dialog is answered by the mouse.
    Ask();
    InputFeed::SetKey(Key::L, true);
    InputFeed::SetButton(PadButton::Y, true);
    Step();
    Click("SYSTEM_ACCEPT");
    Step(2);
    EXPECT_FALSE(Input::GetButton(PadButton::B).held || Input::GetButton(PadButton::Y).held);
    InputFeed::SetKey(Key::L, false);
    InputFeed::SetButton(PadButton::Y, false);
    Step();
    // Letting go must not reach the game as a release either, as it never saw the press.
    EXPECT_FALSE(Input::GetButton(PadButton::B).released || Input::GetButton(PadButton::Y).released);
    EXPECT_THAT(m_answers, ElementsAre(true, true, false, true, true));
}

TEST_F(SystemOverlayTest, AVideoCountsAsWatchedOnlyAtItsEnd) {
    // With game time stopped, the video must still run to its end.
    Time::SetScale(0.0f);
    PlayVideo();
    PressKey(Key::Space);
    EXPECT_TRUE(SystemOverlay::IsModalShown()) << "an impatient confirm must not forfeit the reward";
    Click("SYSTEM_DECLINE");

    PlayVideo();
    RunFor(5.1f);
    // Escape gave up a dialog, but once the video has ended it collects the reward, so the second
    // answer is true.
    PressKey(Key::Escape);
    EXPECT_THAT(m_answers, ElementsAre(false, true));
}

} // namespace
