#include "UITest.h"
#include "framework/session/LoadingScreen.h"
#include "riding/input/TQInput_Old.h"

using namespace TQ_SnowboardGame;
using LegacyInput::eInputEvent;
using LegacyInput::eInputNavigation;
using LegacyInput::eTouchType;
using LegacyInput::TQInput_Old;
using TQ_GameplayFramework::LoadingScreen;

namespace {

/// What every screen, popup, panel and skip hears of a kind of input: the input hub's menu events, its touch event
/// and its "any key", and the touches themselves.
class ChangeOfContextTest : public UITest {
protected:
    ChangeOfContextTest() {
        TQInput_Old& input = *TQInput_Old::Instance();
        const auto note = [this](eInputEvent&) { ++m_heard; };
        input.BindOkEvent(&m_owner, note);
        input.BindCancelEvent(&m_owner, note);
        input.BindStartEvent(&m_owner, note);
        input.BindDeviceBackEvent(&m_owner, note);
        input.BindNavigateEvent(&m_owner, [this](eInputNavigation, eInputEvent&) { ++m_heard; });
        input.BindListenToTouch(&m_owner, [this](eTouchType) { ++m_heard; });
        input.BindUpdateEvent(&m_owner, [this] {
            const bool isSkip = TQInput_Old::Instance()->AnyKey() || Input::AnyHeld() || !Input::Touches().empty();
            m_heard += isSkip ? 1 : 0;
        });
        WriteContent("Scenes/Next.json", "{}");
        WriteContent("Scenes/Other.json", "{}");
        Step();
    }

    /// Holds for a while, and tells how often the game heard of it once `between` had run.
    int Hold(const std::function<void(bool)>& set, const std::function<void()>& between = {}) {
        set(true);
        Step(3);
        if (between)
            between();
        m_heard = 0;
        Step(3);
        set(false);
        Step(3);
        return std::exchange(m_heard, 0);
    }

    int m_heard = 0;
};

struct Kind {
    const char* name;
    std::function<void(bool)> set;
};

const Kind kKinds[] = {
    {"Return", [](bool down) { InputFeed::SetKey(Key::Return, down); }},
    {"Escape", [](bool down) { InputFeed::SetKey(Key::Escape, down); }},
    {"pad A", [](bool down) { InputFeed::SetButton(PadButton::A, down); }},
    {"pad B", [](bool down) { InputFeed::SetButton(PadButton::B, down); }},
    {"stick", [](bool down) { InputFeed::SetAxis(PadAxis::LeftX, down ? -1.0f : 0.0f); }},
    {"arrow", [](bool down) { InputFeed::SetKey(Key::Up, down); }},
    {"finger",
     [](bool down) {
         down ? InputFeed::Finger(1, {60, 60}) : InputFeed::LiftFinger(1);
     }},
    {"mouse", InputFeed::SetMouseButton},
};

TEST_F(ChangeOfContextTest, WhatIsHeldAcrossEveryChangeOfContextIsNeverHeardThereAndAFreshPressIsHeardAtOnce) {
    // Every way the game moves to a new context: the replay, the results, the lobby, the opening fly-through and
    // every menu are scenes of their own; the age gate, the quick-play results and the game's other panels each
    // bring a focus group; a popup opens over a screen or over another popup, and closes back onto what is below it,
    // whether answered or closed by the game, as a panel closes back onto the one below; the pause menu is covered by
    // its own test.
    constexpr const char* kPanel = R"({"components": {"GuiCanvas": {}, "UIFocusGroup": {}}})";
    std::vector<SceneObject*> panels;
    const auto showPopup = [] { Popup().ShowSmallYesNoPopup("Body", "Title", nullptr, "", ""); };
    const struct {
        const char* name;
        std::function<void()> before;
        std::function<void()> change;
    } contexts[] = {
        {"a scene load",
         {},
         [this] {
             const std::string next = Scenes::Current() == "Next" ? "Other" : "Next";
             Scenes::Load(next);
             EXPECT_TRUE(RunUntil([&] { return Scenes::Current() == next; }));
         }},
        {"a popup", {}, [] { Popup().ShowSmallInfoPopup("Body", "Title", nullptr, ""); }},
        {"a popup from a popup", showPopup, [] { Popup().ShowLargeInfoPopup("Body", "Title", nullptr, ""); }},
        {"a popup closed by the game", showPopup, [] { Popup().HidePopup(); }},
        {"a popup answered", showPopup, [] { Popup().Call("OnNo"); }},
        {"a panel", {}, [this] { Make(kPanel); }},
        {"a panel closing onto another",
         [&] {
             panels = {&Make(kPanel), &Make(kPanel)};
         },
         [&] { panels.back()->SetActive(false); }},
    };
    for (const auto& [context, before, change] : contexts) {
        for (const Kind& kind : kKinds) {
            SCOPED_TRACE(std::string(kind.name) + " across " + context);
            if (before)
                before();
            EXPECT_EQ(Hold(kind.set, change), 0);
            EXPECT_GT(Hold(kind.set), 0);
            Popup().HidePopup();
        }
    }
}

TEST_F(ChangeOfContextTest, WhatIsPressedOrHeldWhileALoadingScreenCoversTheGameIsNeverHeardBehindIt) {
    // A menu's scene is under way a moment before its loading screen goes, and a run's once its level has loaded.
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        Make(R"({"components": {"LoadingScreen": {}}})");
        Step();
        m_heard = 0;
        kind.set(true);
        Step(2);
        kind.set(false);
        Step(2);
        kind.set(true);
        Step(2);
        LoadingScreen::ClearLoadingScreens();
        Step(3);
        kind.set(false);
        Step(3);
        EXPECT_EQ(m_heard, 0) << "pressed, let go and held as the loading screen covered the game";
        EXPECT_GT(Hold(kind.set), 0);
    }
}

} // namespace
