/*
 * Drives popups, highlight navigation, text entry, scene switches, the profile strip and the date
 * picker with simulated keys, pad, stick and fingers. RowScreen is the screen under test: popups
 * and nav items call its methods by name, each call leaves a word in a list, and the tests take
 * that list to see what was answered and how often. DeviceScreenTest replaces the input manager to
 * repeat this on special devices. Input is fed first and takes effect in the frames stepped after
 * it, so the order of feeding, opening a popup and stepping is the substance of many tests.
 */
#include "engine/core/Screen.h"

#include <ctime>

#include "UITest.h"
#include "engine/core/Settings.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiText.h"
#include "engine/gui/GuiTextField.h"
#include "framework/overscan/TQCameraToCameraTransform.h"
#include "gamedata/menus/SnowboardMenuHelper.h"
#include "riding/input/TQControllerAmazon.h"
#include "riding/input/TQInput_Old.h"
#include "support/Environment.h"
#include "ui/PreferencesExt.h"
#include "ui/Utils.h"
#include "ui/controls/UIDatePicker.h"
#include "ui/screens/ProfileStrip.h"

using namespace TQ_SnowboardGame;
using namespace TQ_SnowboardGame::UI;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

/// The shared frame with a row of buttons A, B and C.
class RowScreen : public UIController {
public:
    using UIController::m_autoNavMap;
    using UIController::m_popupQueue;

    // Popups, nav items and input bindings are given their callbacks as strings, and these are the
    // names they use. Typed is the one that receives text.
    static void Describe(TypeBuilder<RowScreen>& type) {
        type.Name("RowScreen").Base<UIController>();
        type.Method("First", &RowScreen::First);
        type.Method("Second", &RowScreen::Second);
        type.Method("Typed", &RowScreen::Typed);
        type.Method("Ask", &RowScreen::Ask);
        type.Method("Page", &RowScreen::Page);
    }

    // A prefix rather than a full name: the fixture writes the matching prefab as ROW_1280 in the
    // folder for 1280.
    void OnCreate() override { prefabName = "ROW_"; }
    // With no popup open, Escape reaches Second through this binding.
    void OnEnableImpl() override { BindStandardInput("Second"); }
    void OnDisableImpl() override {}
    void OnQueueComplete() override { calls.push_back("complete"); }
    void OnBegin() override {
        UIController::OnBegin();
        const NavItems row = {Item("A"), Item("B"), Item("C")};
        for (const Handle<SceneObject>& item : row) {
            // The pointer setup and the nav entry are separate, so a button must get both to
            // answer to a tap and to a confirm.
            Utils::QuickButtonSetup(prefabGO, item->Name(), this, "Ask");
            AutoAddNavButton(item, "", row, {});
        }
    }

    SceneObject* Item(std::string_view name) const { return prefabGO->FindDescendant(name); }
    // The check comes before currentNav is followed. While a popup is open the screen cannot use
    // its highlight and this gives an empty string.
    std::string Highlighted() const { return CanUseCaurrentNav() ? currentNav->owner->Name() : ""; }
    void First() { calls.push_back("first"); }
    void Second() { calls.push_back("second"); }
    void Typed(const std::string& text) { calls.push_back(text); }
    // The highlight of this popup starts on NO. A confirm straight away therefore records
    // "second", and one after a single move to the right records "first"; many tests below read
    // the position of the highlight from that word.
    void Ask() { PopUpController::Require().ShowSmallYesNoPopup("Body", "Title", this, "First", "Second"); }
    /// As a screen opens a page of its own, with its highlight on C; back there, the highlight returns.
    void Page() {
        // The exchange flips the flag and returns its old value. The first call finds false,
        // records "page" and pushes the highlight to C; the second finds true, records "back" and
        // pops it. Pushes and pops stay paired this way.
        calls.push_back(std::exchange(isOnPage, !isOnPage) ? "back" : "page");
        if (isOnPage)
            PushNavBy(Item("C"));
        else
            PopNav();
    }

    std::vector<std::string> calls;
    bool isOnPage = false;
};

class ScreenTest : public UITest {
protected:
    ScreenTest() {
        // The prefab has to be written before the screen is created, because the screen loads it
        // by name. The two frames after that let the screen begin and fill its row.
        WriteContent("Prefabs/UI/1280/ROW_1280.json", R"({"extends": "Prefabs/Widgets/Screen", "children": [
            {"name": "A", "extends": "Prefabs/Widgets/Button", "position": [-8, 0, 0]},
            {"name": "B", "extends": "Prefabs/Widgets/Button"},
            {"name": "C", "extends": "Prefabs/Widgets/Button", "position": [8, 0, 0]}]})");
        m_screen = &Scenes::Create("Screen").AddComponent<RowScreen>();
        Step(2);
    }

    // Empties the list as it reads it, so each expectation sees just the calls made since the
    // previous one.
    std::vector<std::string> TakeCalls() { return std::exchange(m_screen->calls, {}); }
    std::string Label(std::string_view name) { return m_screen->Item(name)->GetComponent<GuiText>()->Text(); }

    Handle<RowScreen> m_screen;
};

TEST_F(ScreenTest, EachPopupAnswersToPointerConfirmAndBack) {
    using Show = std::function<void(PopUpController&, Component*)>;
    const struct {
        Show show;
        const char* button;
        // The answers in the order of the loop below: a tap on the named button, then Return, then
        // Escape, each on a newly shown popup. The small confirm popup, for example, gives "first"
        // to its button and "second" to both keys. A list of two means that one of the three ways
        // gets no answer.
        std::vector<std::string> afterButtonConfirmAndBack;
    } kinds[] = {
        {[](auto& p, auto t) { p.ShowSmallInfoPopup("b", "t", t, "First"); }, "BG_LAYER", {"first", "first", "first"}},
        {[](auto& p, auto t) { p.ShowLargeInfoPopup("b", "t", t, "First"); }, "BTN_CLOSE", {"first", "first", "first"}},
        {[](auto& p, auto t) { p.ShowSmallConfirmPopup("b", "t", t, "First", "Second"); },
         "BTN_SMALL_CONFIRM",
         {"first", "second", "second"}},
        {[](auto& p, auto t) { p.ShowLargeConfirmPopup("b", "t", t, "First", "Second"); },
         "BTN_CANCEL",
         {"second", "first", "second"}},
        {[](auto& p, auto t) { p.ShowLargeYesNoPopup("b", "t", t, "First", "Second"); },
         "BTN_YES",
         {"first", "second", "second"}},
        {[](auto& p, auto t) { p.ShowRewardPopup(t, "First", "Second"); }, "BTN_GET_EXP", {"first", "first"}},
        {[](auto& p, auto t) { p.ShowContentUpdatePopup("1", "2", "3", "t", t, "First"); },
         "BTN_CLOSE",
         {"first", "first", "first"}},
        {[](auto& p, auto t) { p.ShowTutorialPopup("b", "t", t, "First", "Second", false); },
         "BTN_SKIP",
         {"second", "first", "second"}},
        {[](auto& p, auto t) { p.ShowTutorialPopup("b", "t", t, "First", "Second", true); },
         "BTN_CONTINUE",
         {"first", "first"}},
    };
    for (const auto& kind : kinds) {
        kind.show(Popup(), m_screen);
        Tap(kind.button);
        // The tap before this was a touch, which takes the highlight away. The pad has to be woken
        // again, or Return would have nothing to confirm.
        WakePad();
        for (const Key key : {Key::Return, Key::Escape}) {
            kind.show(Popup(), m_screen);
            Press({key});
        }
        EXPECT_EQ(TakeCalls(), kind.afterButtonConfirmAndBack) << kind.button;
    }
}

TEST_F(ScreenTest, APopupReplacesTheLastAndOneWithoutACloseButtonStays) {
    Popup().ShowLargeInfoPopup("Old", "Old", m_screen, "First", 12345);
    EXPECT_THAT(Gui::ReadableTexts(), Contains("12,345 PTS"));
    Popup().ShowInfoPopup("Wait", "Busy", m_screen, "Second", true);
    Popup().UpdateInfoText("19");
    Tap("BG_LAYER");
    Press({Key::Escape, Key::Return});
    // The second popup has taken the place of the first, and neither the tap outside nor the two
    // keys closed it, so its updated text is still readable.
    EXPECT_THAT(Gui::ReadableTexts(), testing::AllOf(Contains("19"), Not(Contains("Old"))));
    Popup().RemakePrefab();
    EXPECT_FALSE(PopUpController::IsShowing());
    // Covers both popups: the one that was replaced and the one that was removed by RemakePrefab
    // must end without their callbacks.
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(ScreenTest, TheHighlightSkipsHiddenItemsSurvivesAPopupAndYieldsToATouch) {
    WakePad();
    EXPECT_EQ(m_screen->Highlighted(), "A");
    Gui::Hide(*m_screen->Item("B"), true);
    // Right passes over the hidden B and lands on C, where Return opens the popup. The screen
    // below then has no usable highlight, hence the empty name.
    Press({Key::Left, Key::Right, Key::Return});
    EXPECT_EQ(m_screen->Highlighted(), "");
    Press({Key::Right, Key::Return});
    EXPECT_THAT(TakeCalls(), ElementsAre("first"));
    // The answer closed the popup, and the highlight is back on C, where it was when the popup
    // opened, not on the first item.
    EXPECT_EQ(m_screen->Highlighted(), "C");
    EXPECT_EQ(m_screen->Item("C")->GetComponent<GuiButton>()->State(), GuiControlState::Over);
    TapAt({5.0f, 400.0f});
    EXPECT_EQ(m_screen->Item("C")->GetComponent<GuiButton>()->State(), GuiControlState::Normal);
}

TEST_F(ScreenTest, WhatIsHeldWhenAPopupOpensDoesNothingToItUntilLetGo) {
    WakePad();
    const struct {
        Key key;
        // An entry uses either a key or a pad button. Key::None selects the button, and
        // PadButton::Count fills the place that is not read.
        PadButton button;
    } held[] = {{Key::Space, PadButton::Count},
                {Key::Escape, PadButton::Count},
                {Key::None, PadButton::A},
                {Key::None, PadButton::B}};
    const auto hold = [this](const auto& input, bool down) {
        if (input.key != Key::None)
            InputFeed::SetKey(input.key, down);
        else
            InputFeed::SetButton(input.button, down);
        Step(2);
    };
    for (const auto& input : held) {
        // The press is stepped before the popup opens, so the popup meets an input that is already
        // down. Letting go must not answer; the next full press must.
        hold(input, true);
        m_screen->Ask();
        hold(input, false);
        EXPECT_TRUE(PopUpController::IsShowing()) << static_cast<int>(input.key);
        hold(input, true);
        hold(input, false);
        EXPECT_FALSE(PopUpController::IsShowing()) << static_cast<int>(input.key);
    }
    // Four inputs give exactly four answers. Confirm hits the highlighted NO and back means the
    // same, so all are "second"; an extra entry would mean that the held press had acted as well.
    EXPECT_THAT(TakeCalls(), ElementsAre("second", "second", "second", "second"));

    // Steering that wavers across the navigation threshold without coming back to rest, and a jump held meanwhile.
    InputFeed::SetAxis(PadAxis::LeftX, 0.8f);
    InputFeed::SetButton(PadButton::A, true);
    Step(2);
    m_screen->Ask();
    // 0.4 and 0.8 lie on either side of the threshold, so each return to a high value could pass
    // for a new push to the right.
    for (const float x : {0.4f, 0.8f, 0.4f, 0.9f}) {
        InputFeed::SetAxis(PadAxis::LeftX, x);
        Step(2);
    }
    InputFeed::SetButton(PadButton::A, false);
    Step(2);
    EXPECT_TRUE(PopUpController::IsShowing());
    // A press that begins now answers, though the stick is still held.
    Press({Key::Return});
    // "second" shows that the highlight never left NO in spite of the wavering stick.
    EXPECT_THAT(TakeCalls(), ElementsAre("second"));
    m_screen->Ask();
    // Only a return to rest ends the old hold. The next 0.8 is then a new push, which moves the
    // highlight to YES, so Return gives "first".
    InputFeed::SetAxis(PadAxis::LeftX, 0.0f);
    Step(2);
    InputFeed::SetAxis(PadAxis::LeftX, 0.8f);
    Step(2);
    Press({Key::Return});
    EXPECT_THAT(TakeCalls(), ElementsAre("first"));
}

/// The popup's buttons as they are shown, for reaching them with a finger.
Vector2 WhereIs(std::string_view name) {
    const std::vector<GuiPressable> controls = Gui::Pressables();
    const auto control = std::ranges::find(controls, name, &GuiPressable::name);
    // A name that is not on screen gives the zero vector, which the finger test checks for before
    // it relies on the position of YES.
    return control == controls.end() ? Vector2{} : control->screenPosition;
}

TEST_F(ScreenTest, AHeldKeyLetGoWithAFreshOneStillLetsTheFreshOneAnswer) {
    WakePad();
    // The first pass confirms with the pad and the second with the keyboard, while the held grab
    // is on the pad both times. The two releases fall in one frame, so ignoring the old one must
    // not swallow the new one.
    for (const bool isKeyboard : {false, true}) {
        InputFeed::SetButton(PadButton::X, true); // a grab held through the opening
        Step(2);
        m_screen->Ask();
        Step(2);
        // The fresh confirm goes down after the opening, and up in the same frame as the grab.
        if (isKeyboard)
            InputFeed::SetKey(Key::Return, true);
        else
            InputFeed::SetButton(PadButton::A, true);
        Step(2);
        InputFeed::SetButton(PadButton::X, false);
        if (isKeyboard)
            InputFeed::SetKey(Key::Return, false);
        else
            InputFeed::SetButton(PadButton::A, false);
        Step(2);
        EXPECT_FALSE(PopUpController::IsShowing()) << (isKeyboard ? "Return" : "pad A");
        EXPECT_THAT(TakeCalls(), ElementsAre("second")) << (isKeyboard ? "Return" : "pad A");
        Step(20);
    }
}

TEST_F(ScreenTest, AFingerHeldWhenAPopupOpensPressesNothingOnItWhenLifted) {
    m_screen->Ask();
    // The position can be read only while the popup is open. That popup is then closed with NO and
    // its answer taken, so that the loop starts with an empty list.
    const Vector2 yes = WhereIs("BTN_YES");
    ASSERT_NE(yes, Vector2{});
    TapAt(WhereIs("BTN_NO"));
    ASSERT_THAT(TakeCalls(), ElementsAre("second"));

    // A finger resting where the popup's YES will be, and one on a trick button, which slides onto it.
    for (const Vector2& from : {yes, yes + Vector2{0.0f, 200.0f}}) {
        InputFeed::Finger(0, from);
        Step(2);
        m_screen->Ask();
        Step(2);
        InputFeed::Finger(0, yes + Vector2{1.0f, 0.0f});
        Step(2);
        InputFeed::LiftFinger(0);
        Step(2);
        EXPECT_TRUE(PopUpController::IsShowing()) << from.y;
        EXPECT_THAT(TakeCalls(), IsEmpty()) << from.y;
        // A tap that starts on the open popup works at once, so the earlier finger leaves no
        // lasting block behind.
        TapAt(yes);
        EXPECT_THAT(TakeCalls(), ElementsAre("first")) << from.y;
    }

    // Nor, while it rests, does it count as touching the screen, which would take the highlight from a pad.
    WakePad();
    InputFeed::Finger(0, yes + Vector2{0.0f, 200.0f});
    Step(2);
    m_screen->Ask();
    Step(2);
    Press({Key::Return});
    // Return still finds the highlight on NO. Had the resting finger counted as a touch, there
    // would be no highlight to confirm.
    EXPECT_THAT(TakeCalls(), ElementsAre("second"));
    InputFeed::LiftFinger(0);
    Step(2);
}

/// The game on a television, or on a phone with a slide-out keypad, whose devices raise menu events their own way.
class DeviceScreenTest : public ScreenTest {
protected:
    void Become(std::string_view manufacturer, std::string_view model) {
        // The device settings must be in place before the new manager is created, because its
        // controllers depend on them. The old manager is destroyed first, and the pad is woken
        // last, when the listeners are attached to the new one.
        Settings::Set("device.manufacturer", std::string(manufacturer));
        Settings::Set("device.model", std::string(model));
        InputFeed::SetAxis(PadAxis::LeftX, 0.0f); // a pad is plugged in
        Step();
        LegacyInput::TQInput_Old::Instance()->GetObject().DestroyNow();
        LegacyInput::TQInput_Old::CreateInstance();
        // What listened to the old manager listens to the new one.
        for (SceneObject* listener : {&Popup().GetObject(), &m_screen->GetObject()}) {
            listener->SetActive(false);
            listener->SetActive(true);
        }
        Step(2);
        WakePad();
    }

    static bool Has(LegacyInput::eControllerType type) {
        // The pointer turns into a bool: null means that the manager made no controller of this
        // type.
        return LegacyInput::TQInput_Old::Instance()->GetController(type);
    }
};

TEST_F(DeviceScreenTest, ARemotesSelectHeldWhenAPopupOpensDoesNotAnswerIt) {
    Become("Amazon", "AFTB");
    // The cast gives null for any other controller, and the test then stops here, since what
    // follows depends on how this one reports its select.
    ASSERT_TRUE(dynamic_cast<LegacyInput::TQControllerAmazon*>(
        LegacyInput::TQInput_Old::Instance()->GetController(LegacyInput::eControllerType::Joystick)));
    // The remote's select reads as a press in every frame that it is held.
    InputFeed::SetButton(PadButton::LeftStick, true);
    Step(2);
    m_screen->Ask();
    // Ten frames of holding are ten reported presses. If the popup took a single one, it would
    // close with "second".
    Step(10);
    EXPECT_TRUE(PopUpController::IsShowing());
    InputFeed::SetButton(PadButton::LeftStick, false);
    Step(2);
    EXPECT_TRUE(PopUpController::IsShowing());
    EXPECT_THAT(TakeCalls(), IsEmpty());

    InputFeed::SetButton(PadButton::LeftStick, true);
    Step(2);
    InputFeed::SetButton(PadButton::LeftStick, false);
    Step(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("second"));
}

TEST_F(DeviceScreenTest, ARemotesSelectThatAnswersAPopupDoesNothingToTheScreenBelowWhileItIsHeld) {
    Become("Amazon", "AFTB");
    m_screen->Ask();
    Step(10);
    // The select answers in the frame that it goes down, and reads as a press in every frame after that.
    InputFeed::SetButton(PadButton::LeftStick, true);
    // The first of these frames answers the popup. The other nine fall on the screen, whose
    // highlighted button A would open the popup again if one of them counted.
    Step(10);
    EXPECT_THAT(TakeCalls(), ElementsAre("second"));
    EXPECT_FALSE(PopUpController::IsShowing()) << "the screen's highlighted button asked again";
    InputFeed::SetButton(PadButton::LeftStick, false);
    Step(2);
    InputFeed::SetButton(PadButton::LeftStick, true);
    Step(2);
    EXPECT_TRUE(PopUpController::IsShowing()) << "a fresh select";
    InputFeed::SetButton(PadButton::LeftStick, false);
    Step(2);
}

TEST_F(DeviceScreenTest, ARemotesSelectThatOpensAPageOfTheScreenDoesNothingOnThatPageWhileItIsHeld) {
    Become("Amazon", "AFTB");
    for (const char* item : {"A", "C"})
        m_screen->ChangeNavCallBack(m_screen->Item(item), "Page");
    ASSERT_EQ(m_screen->Highlighted(), "A");
    const auto select = [this](int frames) {
        InputFeed::SetButton(PadButton::LeftStick, true);
        Step(frames);
        InputFeed::SetButton(PadButton::LeftStick, false);
        Step(2);
        return TakeCalls();
    };
    // One word for ten held frames, and the highlight has moved to C. The second select starts
    // from there and leads back to A.
    EXPECT_THAT(select(10), ElementsAre("page"));
    EXPECT_EQ(m_screen->Highlighted(), "C");
    EXPECT_THAT(select(10), ElementsAre("back"));
    EXPECT_EQ(m_screen->Highlighted(), "A");
}

TEST_F(DeviceScreenTest, AKeypadArrowHeldWhenAPopupOpensDoesNotMoveItsHighlightWhenLetGo) {
    Become("", "Sony Ericsson R800i");
    ASSERT_TRUE(Has(LegacyInput::eControllerType::Xperia));
    InputFeed::SetKey(Key::Right, true);
    Step(2);
    m_screen->Ask();
    Step(2);
    // On this keypad the release is what moves the highlight. If this one counted, Space would
    // find YES and record "first" instead of "second".
    InputFeed::SetKey(Key::Right, false);
    Step(2);
    Press({Key::Space});
    EXPECT_THAT(TakeCalls(), ElementsAre("second"));

    // An arrow that goes down once the popup is open moves it when let go, as that keypad always does.
    m_screen->Ask();
    Step(2);
    Press({Key::Right, Key::Space});
    EXPECT_THAT(TakeCalls(), ElementsAre("first"));
}

TEST_F(ScreenTest, AnAutomaticContextTakesTheNearestItemThatLiesThatWay) {
    // The list names the items but no directions, so each arrow has to be resolved from where the
    // items lie. Just the end of the three moves is checked.
    m_screen->m_autoNavMap[""].Navigations = {m_screen->Item("BTN_BACK"), m_screen->Item("BTN_CONTINUE"),
                                              m_screen->Item("A"), m_screen->Item("C")};
    WakePad();
    Press({Key::Up, Key::Right, Key::Down});
    EXPECT_EQ(m_screen->Highlighted(), "BTN_CONTINUE");
}

TEST_F(ScreenTest, AScreenMadeWhileTheWindowIsUnfocusedHearsThePadOnceItIsBack) {
    Engine::SetFocused(false);
    // The new screen has to be created and begun while the focus is away. The Escape at the end
    // shows that its input binding works once the focus returns.
    m_screen->DestroyNow();
    m_screen = &Scenes::Create("Late").AddComponent<RowScreen>();
    Step();
    Engine::SetFocused(true);
    WakePad();
    Press({Key::Escape});
    EXPECT_THAT(TakeCalls(), ElementsAre("second"));
}

TEST_F(ScreenTest, ANameIsShownAsTypedCheckedAndNeverLogged) {
    Tap("BTN_NAME");
    Step();
    InputFeed::Type("play er");
    Step(2);
    // Typed letters become capitals and the space is dropped.
    EXPECT_THAT(Gui::ReadableTexts(), Contains(testing::StartsWith("PLAYER")));
    Tap("BTN_CONFIRM");
    // The first confirm leads to something that must be closed, after which typing goes on without
    // another tap on BTN_NAME.
    Tap("BTN_CLOSE");
    Step();
    InputFeed::Type("jo-hn snowflakes galore\n");
    Step(2);
    Tap("BTN_CONFIRM");
    // The hyphen and the spaces fall away, the rest becomes capitals and is cut to 11 characters:
    // "jo-hn snowflakes galore" ends as JOHNSNOWFLA.
    EXPECT_EQ(Profile().playerName, "JOHNSNOWFLA");
    EXPECT_EQ(Label("NAME"), "JOHNSNOWFLA");
    EXPECT_FALSE(WasLogged("jo-hn"));
    EXPECT_FALSE(Input::IsTextEntry());
}

TEST_F(ScreenTest, APadAloneCanWriteAName) {
    // The stick goes back to rest after each push, so two pushes along the same axis count as two
    // moves.
    const auto push = [&](PadAxis axis) {
        InputFeed::SetAxis(axis, 1.0f);
        Step(2);
        InputFeed::SetAxis(axis, 0.0f);
        Step(20);
    };
    const auto confirm = [&] {
        InputFeed::SetButton(PadButton::A, true);
        Step(2);
        InputFeed::SetButton(PadButton::A, false);
        Step(20);
    };
    WakePad();
    Popup().TakeUserName("", m_screen, "Typed", "", false, false, "popup_title_profile_name", "popup_new_profile_text",
                         false);
    Step(20);
    push(PadAxis::LeftY);
    confirm();
    for (const PadAxis axis : {PadAxis::LeftX, PadAxis::LeftX, PadAxis::LeftY})
        push(axis);
    confirm();
    // Two confirms have gone by without a submission. The third hands the finished text "AB" to
    // Typed.
    EXPECT_THAT(TakeCalls(), IsEmpty());
    confirm();
    EXPECT_THAT(TakeCalls(), ElementsAre("AB"));
}

TEST_F(ScreenTest, APasswordIsNeitherShownNorStored) {
    Popup().ShowTwitterLogIn(m_screen, "Typed", "");
    // The first entry names std::pair and so fixes the type for the braces that follow.
    for (const auto& [field, text] : {std::pair{"INPUT_NAME_AREA", "zoey"}, {"INPUT_PWD_AREA", "secret"}}) {
        Tap(field);
        InputFeed::Type(text);
        Step(2);
    }
    EXPECT_THAT(Gui::ReadableTexts(), Not(Contains(HasSubstr("secret"))));
    Tap("BTN_CONFIRM");
    // Both fields reach the callback as one string, joined by a comma. The name is also kept in
    // the preferences.
    EXPECT_THAT(TakeCalls(), ElementsAre("zoey,secret"));
    EXPECT_EQ(PreferencesExt::GetString(SnowboardConst::KEY_TWITTER_NAME), "zoey");
    EXPECT_FALSE(WasLogged("secret"));
}

TEST_F(ScreenTest, TheQueueWaitsForEachPopup) {
    // The first and last steps have nothing to show here and pass on by themselves. The middle
    // popup has "NextPopup" as its callback, so the queue rests until it is closed and then runs
    // to "complete".
    m_screen->m_popupQueue = {[&] { m_screen->CheckVersion(); },
                              [&] { Popup().ShowSmallInfoPopup("b", "t", m_screen, "NextPopup"); },
                              [&] { m_screen->CheckPendingReward(); }};
    m_screen->NextPopup();
    EXPECT_THAT(TakeCalls(), IsEmpty());
    Tap("BTN_CLOSE");
    EXPECT_THAT(TakeCalls(), ElementsAre("complete"));
}

TEST_F(ScreenTest, OnlyTheFirstSwitchCountsAndItSavesOnTheWay) {
    // The switch passes through a scene and a loading screen, and both need content to load.
    WriteContent("Scenes/dummy_scene.json", "{}");
    WriteContent("Prefabs/UI/1280/LOADING_SCREEN_1280.json", "{}");
    Profile().playerName = "SAVEDNAME";
    m_screen->SwitchTo("first");
    m_screen->SwitchTo("second");
    // The buttons are gone as soon as a switch is asked for, before any frame is stepped.
    EXPECT_THAT(Gui::Pressables(), IsEmpty());
    ASSERT_TRUE(RunUntil([] { return Scenes::Current() == "dummy_scene"; }, 1.0f));
    EXPECT_EQ(SnowboardMenuHelper::Instance()->KEY_CURRENT_SCENE, "first");
    EXPECT_THAT(PreferencesExt::GetString("PROFILES"), HasSubstr("SAVEDNAME"));
}

TEST_F(ScreenTest, AGainWaitsThenRollsIntoTheBalance) {
    // Five thousand million does not fit into 32 bits, so a narrower type on the way to the label
    // would show up as a wrong number.
    Profile().profileEXP = 5'000'000'000;
    m_screen->Strip()->Refresh();
    // The profile holds the full gain at once, while the label still shows the old balance 2.9 s
    // later. During the roll the two labels share the sum: with +600 left of 1200, the balance
    // shows the other 600.
    Profile().AddEXP(1200);
    m_screen->Strip()->UpdateCashGain(1200);
    RunFor(2.9f);
    EXPECT_EQ(Label("PTS"), "5,000,000,000 EXP");
    ASSERT_TRUE(RunUntil([&] { return Label("EXP") == "+600 EXP"; }, 1.2f));
    EXPECT_EQ(Label("PTS"), "5,000,000,600 EXP");
    Step(60);
    EXPECT_EQ(Label("PTS"), "5,000,001,200 EXP");
    EXPECT_TRUE(m_screen->Item("EXP")->GetComponent<GuiText>()->IsHidden());
}

TEST_F(ScreenTest, OnATelevisionTheFrameMovesInsideTheSafeArea) {
    m_screen->AdaptTitleForTV();
    m_screen->AdaptBottomBarForTV();
    // The centred rectangle leaves 0.0495 of the screen at each edge. Testing two opposite corners
    // is enough, as both rectangles are parallel to the axes.
    const Rect safe = Rect::Around(Screen::Size() / 2.0f, Screen::Size() * 0.901f);
    for (const char* name : {"TITLE_TEXT", "BTN_BACK", "BTN_CONTINUE", "NAME"}) {
        const Rect drawn = m_screen->Item(name)->GetComponent<GuiElement>()->ScreenRect();
        EXPECT_TRUE(safe.Contains(drawn.Min()) && safe.Contains(drawn.Max())) << name;
    }
}

// The whole date may come in one slow frame: each Enter passes the rest on to the next field.
TEST_F(UITest, AFocusGroupLetsKeysFillInADate) {
    // The same keys arrive once in three parts and once in a single one. 2004 is a leap year, so
    // 29 February is a real date, and a part lost or put into the wrong field would give a
    // different result.
    const std::vector<std::vector<const char*>> typings = {{"29\n", "2\n", "2004\n"}, {"29\n2\n2004\n"}};
    for (const std::vector<const char*>& frames : typings) {
        SCOPED_TRACE(frames.size());
        SceneObject& gate = Make(R"({"components": {"GuiCanvas": {}, "UIFocusGroup": {}}, "children": [
            {"name": "DATE", "extends": "Prefabs/Widgets/DatePicker"},
            {"name": "OK", "extends": "Prefabs/Widgets/Button", "position": [0, -5, 0]}]})");
        UIDatePicker& picker = *gate.GetComponentInChildren<UIDatePicker>();
        gate.Find("OK")->GetComponent<GuiButton>()->clicked.Subscribe(&picker, &UIDatePicker::OnInputSubmitted);
        WakePad();
        Press({Key::Return});
        for (const char* part : frames) {
            InputFeed::Type(part);
            Step(3);
        }
        // Down moves on to OK, whose click submits the fields. DateTime is read after that.
        Press({Key::Down, Key::Return});
        EXPECT_EQ(picker.DateTime(), std::chrono::year(2004) / 2 / 29);
        // The group is switched off before the next pass builds its own, so that two groups do not
        // compete for the same keys.
        gate.SetActive(false);
        Step();
    }
}

TEST_F(UITest, ADateIsRefusedForItsFirstBadPart) {
    Time::SetUtc(1'750'000'000.0); // in 2025
    SceneObject& object = Make(R"({"extends": "Prefabs/Widgets/DatePicker"})");
    UIDatePicker& picker = *object.GetComponent<UIDatePicker>();
    // An entry holds day, month, year and the expected end of the reason, where "default" stands
    // for an accepted date. The year is judged first, then the month, then the day: day 0 with
    // month 13 blames the month, and month 0 with 2026 blames the year. 2000 has a 29 February and
    // 1900 has not. 257 would turn into a valid 1 if it were cut to eight bits.
    const std::array<const char*, 4> cases[] = {{"29", "2", "2000", "default"}, {"31", "12", "2025", "default"},
                                                {"29", "2", "1900", "day"},     {"257", "1", "2000", "day"},
                                                {"0", "13", "2000", "month"},   {"1", "1", "1899", "year"},
                                                {"1", "0", "2026", "year"},     {"1", "1", "", "year"}};
    for (const auto& [day, month, year, reason] : cases) {
        for (const auto& [field, text] : {std::pair{"DAY", day}, {"MONTH", month}, {"YEAR", year}})
            object.Find(field)->GetComponent<GuiTextField>()->SetText(text);
        picker.OnInputSubmitted();
        EXPECT_THAT(picker.GetInvalidDateReason(), testing::EndsWith(reason)) << day << "." << month << "." << year;
    }
    // The last accepted date is still there: the six refused ones after it did not overwrite it.
    EXPECT_EQ(picker.DateTime(), std::chrono::year(2025) / 12 / 31);
}

TEST_F(UITest, AScreenThatFitsTheWindowPlacesTheModelsThatFollowItsWidgets) {
    // The prefab text names these components, so their types must be registered before Make reads
    // it.
    RegisterTypes<Camera, TQ_GameplayFramework::Support::TQCameraToCameraTransform>();
    const SceneObject& stage = Make(R"({"components": {"Camera": {}}, "children": [{"name": "Model", "components": {
        "TQCameraToCameraTransform": {"cameraFromObjectNames": ["Anchor"], "cameraTo": "..", "adjustScale": true}}}]})");
    Scenes::Create("Anchor");
    UIController::FitToScreen(&Scenes::Create("Screen"), 2.0f);
    // Fitting by 2 halves the model in x and leaves the other axes alone. No frame is stepped
    // between the fit and this check.
    EXPECT_THAT(stage.Find("Model")->GetTransform().LocalScale(), IsNear(Vector3(0.5f, 1.0f, 1.0f), 1e-5f));
}

TEST_F(UITest, ABirthDateMayBeInTheYearOfTheLocalClock) {
    SceneObject& object = Make(R"({"extends": "Prefabs/Widgets/DatePicker"})");
    UIDatePicker& picker = *object.GetComponent<UIDatePicker>();
    for (const auto& [field, text] : {std::pair{"DAY", "1"}, {"MONTH", "1"}, {"YEAR", "2026"}})
        object.Find(field)->GetComponent<GuiTextField>()->SetText(text);
    const struct {
        const char* zone;
        double utc;
        bool accepted;
    } cases[] = {
        {"UTC-2", 1'767'223'800.0, true},  // 23:30 on the last day of 2025 in UTC, and 1:30 in 2026 there
        {"UTC+3", 1'767'229'200.0, false}, // 1:00 on the first day of 2026 in UTC, and 22:00 in 2025 there
    };
    {
        // This block ends the life of the changed environment before the last tzset, which makes
        // the C library read TZ once more for the tests that follow.
        ChangedEnvironment environment;
        for (const auto& each : cases) {
            environment.Set("TZ", each.zone);
            tzset();
            Time::SetUtc(each.utc);
            picker.OnInputSubmitted();
            EXPECT_EQ(picker.IsValidDate(), each.accepted) << each.zone;
        }
    }
    tzset();
}

} // namespace
