#pragma once

#include "engine/gui/Gui.h"
#include "engine/gui/Types.h"
#include "engine/input/InputFeed.h"
#include "framework/Types.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/Types.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "platform/Types.h"
#include "scoring/Types.h"
#include "support/EngineTest.h"
#include "ui/Types.h"
#include "ui/popup/PopUpController.h"

/// The game after its start-up, with the popup screen and no other.
class UITest : public EngineTest {
protected:
    using PopUpController = TQ_SnowboardGame::UI::PopUpController;

    UITest() {
        RegisterGuiTypes();
        RegisterFrameworkTypes();
        RegisterGameDataTypes();
        RegisterPlatformTypes();
        RegisterScoringTypes();
        RegisterUITypes();
        TQ_SnowboardGame::SnowboardConst::InitGlobal();
        Scenes::Create("Popups").AddComponent<PopUpController>();
        Step();
    }

    static PopUpController& Popup() { return PopUpController::Require(); }
    static TQ_SnowboardGame::SnowboardPlayerProfile& Profile() {
        return *TQ_SnowboardGame::SnowboardPlayerProfile::Current();
    }

    void TapAt(Vector2 screen) {
        InputFeed::Finger(0, screen);
        Step();
        InputFeed::LiftFinger(0);
        Step();
    }

    /// Fails the test unless a control of that name can be pressed.
    void Tap(std::string_view name) {
        const std::vector<GuiPressable> controls = Gui::Pressables();
        const auto control = std::ranges::find(controls, name, &GuiPressable::name);
        ASSERT_NE(control, controls.end()) << name << " cannot be pressed";
        TapAt(control->screenPosition);
    }

    /// Each key in turn, with a pause as a player would make.
    void Press(std::initializer_list<Key> keys) {
        for (const Key key : keys) {
            InputFeed::SetKey(key, true);
            Step(2);
            InputFeed::SetKey(key, false);
            Step(20);
        }
    }

    /// Makes the pad the device in use, with a key that means nothing in a menu.
    void WakePad() { Press({Key::K}); }
};
