/*
 * Feeds raw keys, axes, fingers and typed text, runs frames, and checks what the input manager,
 * its devices and the text keyboards make of them. Events travel from InputFeed through the single
 * TQInput_Old to bound listeners, and Listen binds ones that write each event's name into m_heard,
 * so tests compare whole sequences. Device settings are written before Listen, since it makes the
 * manager. Keyboards are tested through their text, and the stick shaping through plain function
 * calls.
 */
#include "engine/core/Settings.h"
#include "engine/input/InputFeed.h"
#include "gamedata/SnowboardConst.h"
#include "riding/input/DisableMultitouch.h"
#include "riding/input/InputAdjustments.h"
#include "riding/input/KeyboardController.h"
#include "riding/input/MobileKeyboardController.h"
#include "riding/input/SlideOutPad.h"
#include "riding/input/TQControllerJoystick.h"
#include "riding/input/TQControllerKeyboard.h"
#include "riding/input/TQInput_Old.h"
#include "support/EngineTest.h"

namespace TQ_SnowboardGame::LegacyInput {
namespace {

using testing::ElementsAre;

class InputTest : public EngineTest {
protected:
    /// Makes the manager, and writes down what menus would hear from it.
    void Listen() {
        TQInput_Old& input = *TQInput_Old::Instance();
        const auto note = [this](const char* event) {
            return [this, event](eInputEvent&) { m_heard.emplace_back(event); };
        };
        input.BindOkEvent(&m_owner, note("ok"));
        input.BindCancelEvent(&m_owner, note("cancel"));
        input.BindStartEvent(&m_owner, note("start"));
        input.BindDeviceBackEvent(&m_owner, note("back"));
        input.BindInactiveEvent(&m_owner, note("inactive"));
        input.BindNavigateEvent(&m_owner, [this](eInputNavigation direction, eInputEvent&) {
            // The direction is used as an index, so the enum must keep the order up, down, left,
            // right.
            m_heard.emplace_back(std::array{"up", "down", "left", "right"}[static_cast<int>(direction)]);
        });
        Step();
    }

    void Press(std::initializer_list<Key> keys) {
        // The keys go down together, stay down for ten frames, come up together and rest for ten
        // more. An event that repeated while held would show up as an extra entry.
        for (const bool down : {true, false}) {
            for (const Key key : keys)
                InputFeed::SetKey(key, down);
            Step(10);
        }
    }

    std::vector<std::string> m_heard;
};

TEST_F(InputTest, TheSpareDevicesReadTheirOwnControls) {
    TQControllerKeyboard keyboard;
    keyboard.BindAction(eKey::Action0, Key::J);
    keyboard.SetOnlyNavWithArrows(true);
    InputFeed::SetKey(Key::J, true);
    InputFeed::SetKey(Key::W, true);
    // W answers to Action1 without being bound here. Both letters can be read, yet neither counts
    // as activity while navigation is limited to the arrows.
    Step();
    EXPECT_TRUE(keyboard.GetKey(eKey::Action0) && keyboard.GetKey(eKey::Action1));
    EXPECT_FALSE(keyboard.HasActivity()) << "letters are left for typing";
    InputFeed::SetKey(Key::Left, true);
    Step();
    EXPECT_TRUE(keyboard.HasActivity());

    // Clears the keys, so that what follows can only come from the stick.
    InputFeed::ReleaseAll();
    InputFeed::SetAxis(PadAxis::LeftX, 1.0f);
    const TQControllerJoystick joystick;
    Step();
    EXPECT_EQ(joystick.GetAxis(eAxis::Axis0), 1.0f);
    EXPECT_EQ(joystick.GetAxis(eAxis::Axis1), 0.0f);
}

TEST_F(InputTest, WithMultitouchOffOnlyTheFirstFingerCounts) {
    Scenes::Create("Switch").AddComponent<DisableMultitouch>();
    Step();
    // Finger 4 lands before finger 2, so the first is decided by arrival and not by the lower
    // number.
    InputFeed::Finger(4, {10.0f, 10.0f});
    InputFeed::Finger(2, {90.0f, 10.0f});
    Step();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].position.x, 10.0f);
}

TEST_F(InputTest, OnePressRaisesOneEvent) {
    Listen();
    for (const Key key : {Key::Return, Key::Space, Key::L, Key::P, Key::Escape, Key::Left, Key::W, Key::J})
        Press({key});
    Press({Key::Space, Key::L});
    // Two directions at once raise one event each, sideways before up or down.
    Press({Key::Right, Key::Down});
    EXPECT_THAT(m_heard, ElementsAre("ok", "ok", "cancel", "start", "back", "left", "up", "ok", "right", "down"));
}

TEST_F(InputTest, ManagersPlacedInASceneGiveWayToTheOne) {
    // The scene text refers to the component by name, so the type has to be registered before it
    // is loaded.
    RegisterTypes<TQInput_Old>();
    const SceneObject& scene = Make(R"({"children": [{"name": "Placed", "components": {"TQInput_Old": {}}},
        {"name": "Spare", "components": {"TQInput_Old": {}}},
        {"name": "Sleeping", "active": false, "components": {"TQInput_Old": {}}}]})");
    // A handle and not a reference, because the object should be gone by the last check; the
    // handle then tests as false.
    const Handle<SceneObject> sleeping = scene.Find("Sleeping");
    ASSERT_TRUE(sleeping);
    Listen();
    Press({Key::Space});
    Press({Key::Left});
    EXPECT_THAT(m_heard, ElementsAre("ok", "left"));
    EXPECT_THAT(Scenes::FindComponents<TQInput_Old>(), ElementsAre(TQInput_Old::Instance()));
    EXPECT_FALSE(sleeping) << "it would double the events once woken";
}

TEST_F(InputTest, AManagerThatComesLaterGivesWayAndOneThatIsGoneIsMadeAnew) {
    RegisterTypes<TQInput_Old>();
    WriteContent("Scenes/placed_input.json",
                 R"({"children": [{"name": "Placed", "components": {"TQInput_Old": {}}}]})");
    Listen();
    const Handle<TQInput_Old> first = TQInput_Old::Instance();
    // One already exists, so this must neither replace it nor add a second.
    TQInput_Old::CreateInstance();
    LoadScene("placed_input");
    Step();
    Press({Key::Space});
    EXPECT_THAT(m_heard, ElementsAre("ok"));
    EXPECT_THAT(Scenes::FindComponents<TQInput_Old>(), ElementsAre(first.Get()));

    first->GetObject().Destroy();
    // Lets the destruction take effect before Instance is asked for a manager again.
    Step();
    ASSERT_TRUE(TQInput_Old::Instance());
    // Nothing has been bound since the first manager went, so hearing this shows that listeners
    // carry over to the new one.
    Press({Key::Left});
    EXPECT_THAT(m_heard, ElementsAre("ok", "left"));
    EXPECT_THAT(Scenes::FindComponents<TQInput_Old>(), ElementsAre(TQInput_Old::Instance()));
}

TEST_F(InputTest, AStickNavigatesOncePerPushAndOnlyAfterRestingForTwoFrames) {
    Listen();
    // The first 0.8 navigates and the second is the same push. One frame at 0.3 is too short a
    // rest, so the next 0.8 is ignored. After two frames at zero, -0.8 counts, and after two more
    // so does 0.6.
    for (const float x : {0.8f, 0.8f, 0.3f, 0.8f, 0.0f, 0.0f, -0.8f, 0.0f, 0.0f, 0.6f}) {
        InputFeed::SetAxis(PadAxis::LeftX, x);
        Step();
    }
    EXPECT_THAT(m_heard, ElementsAre("right", "left", "right")) << "the push straight after a release is a rebound";
}

TEST_F(InputTest, AListenerCanConsumeAnEventButNotTheNextOne) {
    std::vector<bool> seenDirty;
    // Both listeners are called for each press. The first finds the flag clear and sets it, the
    // second finds it set; a listener has to look at isDirty itself. The next press starts with a
    // clear flag.
    for (int listener = 0; listener < 2; ++listener)
        TQInput_Old::Instance()->BindOkEvent(
            &m_owner, [&](eInputEvent& event) { seenDirty.push_back(std::exchange(event.isDirty, true)); });
    Press({Key::Space});
    Press({Key::Space});
    EXPECT_THAT(seenDirty, ElementsAre(false, true, false, true));
}

TEST_F(InputTest, APadCountsAsInUseUntilTheScreenIsTouched) {
    int activations = 0;
    TQInput_Old::Instance()->BindListenToActivity(&m_owner, [&](bool) { ++activations; });
    TQInput_Old::Instance()->BindListenToTouch(&m_owner, [](eTouchType) {});
    Press({Key::Space});
    Press({Key::Left});
    // The listener hears of the change to being in use, not of each press, so the second key adds
    // nothing.
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(SnowboardConst::GetInputMode(), SnowboardConst::eUIInputMode::GAMEPAD);

    InputFeed::Finger(1, {10.0f, 10.0f});
    Step();
    EXPECT_EQ(SnowboardConst::GetInputMode(), SnowboardConst::eUIInputMode::TOUCH);
}

TEST_F(InputTest, AFireTvGetsItsOwnDevice) {
    Settings::Set("device.manufacturer", "Amazon");
    Settings::Set("device.model", "AFTB");
    Listen();
    Press({Key::Menu});
    Press({Key::P});
    EXPECT_TRUE(TQInput_Old::IsActive(eControllerType::Joystick));
    // Both Menu and P count as start on this device.
    EXPECT_THAT(m_heard, ElementsAre("start", "start"));
}

TEST_F(InputTest, ASlideOutKeypadWorksOnlyWhileItIsOpen) {
    Settings::Set("device.model", "Sony Ericsson R800i");
    SlideOutPad::Current() = {
        .isTouchSurfaceEnabled = true, .touchSurfaceSize = {900.0f, 300.0f}, .touches = {{75.0f, 0.0f}}};
    Listen();
    Press({Key::Down, Key::Left});
    EXPECT_EQ(TQInput_Old::Instance()->GetAxis(eAxis::Axis0), -0.5f);
    EXPECT_EQ(TQInput_Old::Instance()->GetAxis(eAxis::Axis1), 1.0f);

    // Closing the pad raises inactive, and Space then brings no ok.
    SlideOutPad::Current().navigationHidden = SlideOutPad::Position::Closed;
    Press({Key::Space});
    EXPECT_THAT(m_heard, ElementsAre("left", "down", "inactive"));
}

TEST_F(InputTest, ATextFieldKeepsToItsLimitWhetherOrNotTheCursorShows) {
    SceneObject& field = Scenes::Create("Field");
    GuiText& label = field.AddComponent<GuiText>();
    KeyboardController& keyboard = field.AddComponent<KeyboardController>();
    // Typing begins at two different moments of the cursor's blinking, and 1.6 s more pass before
    // the text is read, so a cursor that took up room or stayed in the text would be noticed.
    for (const float secondsBeforeTyping : {0.1f, 2.0f}) {
        keyboard.Open("ab", &label, 4);
        RunFor(secondsBeforeTyping);
        // The accented letter is refused, and x is erased by the backspace typed with it. Of cde,
        // two letters fit after ab, and e goes over the limit of 4.
        for (const char* typed : {"é", "x\b", "cde"}) {
            InputFeed::Type(typed);
            Step();
        }
        RunFor(1.6f);
        keyboard.SetDone(true);
        EXPECT_EQ(keyboard.text(), "ABCD");
    }
}

// Every text field starts a context of input as it opens: a letter held from before types nothing until pressed again.
TEST_F(InputTest, ALetterHeldAsATextFieldOpensTypesNothingUntilPressedAgain) {
    SceneObject& field = Scenes::Create("Field");
    KeyboardController& keyboard = field.AddComponent<KeyboardController>();
    // Sends the character along with the key on each call while it is down, as a keyboard does
    // when it repeats.
    const auto type = [this](bool down) {
        InputFeed::SetKey(Key::A, down);
        if (down)
            InputFeed::Type("a");
        Step();
    };
    type(true);
    keyboard.Open("", nullptr, 8);
    for (int repeat = 0; repeat < 3; ++repeat)
        type(true);
    EXPECT_EQ(keyboard.text(), "");
    type(false);
    type(true);
    EXPECT_EQ(keyboard.text(), "a");
}

class NameField : public Component {
public:
    static void Describe(TypeBuilder<NameField>& type) {
        type.Name("NameField").Base<Component>();
        // The keyboard is given this method by name, so the name here must match the string passed
        // to ShowKeyBoard.
        type.Method("OnEntered", &NameField::OnEntered);
    }

    void OnEntered(const std::string& text) { entered.push_back(text); }

    // A list, so that text handed over twice would be seen.
    std::vector<std::string> entered;
};

TEST_F(InputTest, TheOnScreenKeyboardHandsOverItsTextOnceAndWithinTheLimit) {
    RegisterTypes<NameField>();
    SceneObject& object = Scenes::Create("Field");
    GuiText& label = object.AddComponent<GuiText>();
    NameField& field = object.AddComponent<NameField>();
    object.AddComponent<MobileKeyboardController>().ShowKeyBoard(&label, &field, "OnEntered", 4, "ab", "NAME");
    Step(5);
    InputFeed::Type("cde");
    Step();
    Press({Key::Return});
    // Of cde only cd fits after ab. The listener gets the letters as typed, while the label shows
    // capitals. Return is held for ten frames and still hands over once.
    EXPECT_THAT(field.entered, ElementsAre("abcd"));
    EXPECT_EQ(label.Text(), "ABCD");
}

TEST(StickShaping, ReachesTheCornersAndLeavesSmallPushesAlone) {
    // A full diagonal push reaches the corner and a length of 2 is cut to 1. At a length of 0.71
    // the stick is unchanged; at 0.85 it is already stretched part of the way.
    const std::pair<Vector2, Vector2> projections[] = {{{0.7071068f, -0.7071068f}, {1.0f, -1.0f}},
                                                       {{2.0f, 0.0f}, {1.0f, 0.0f}},
                                                       {{0.5f, 0.5f}, {0.5f, 0.5f}},
                                                       {{0.6f, 0.6f}, {0.699f, 0.699f}}};
    for (const auto& [stick, square] : projections)
        EXPECT_THAT(InputAdjustments::ProjectCircularToSquare(stick), IsNear(square, 0.001f));
    // 0.1 is inside the dead zone and becomes 0. The rest is stretched to the full range: (0.6 -
    // 0.2) / (1 - 0.2) = 0.5, with its sign kept.
    EXPECT_THAT(InputAdjustments::AxialDeadzone({0.1f, -0.6f}, {0.2f, 0.2f}), IsNear(Vector2(0.0f, -0.5f), 0.001f));
    // A stick at rest has no direction; dividing by its length would give NaN, which equals
    // nothing and would fail here.
    EXPECT_EQ(InputAdjustments::RadialCurve({}, 0.7f), Vector2());
}

} // namespace
} // namespace TQ_SnowboardGame::LegacyInput
