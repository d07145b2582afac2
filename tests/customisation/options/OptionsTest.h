/*
 * Base for the option screen tests: it starts the game through its intro, loads the wanted screen
 * and offers helpers that press controls by path and read their state. Links the game opens are
 * collected in m_opened, in order.
 */
#pragma once

#include "app/Types.h"
#include "engine/core/Settings.h"
#include "engine/gui/GuiText.h"
#include "engine/gui/GuiToggle.h"
#include "host/device/SystemLinks.h"
#include "ui/UITest.h"
#include "ui/Utils.h"

/// The whole game, started as far as the main menu.
class OptionsTest : public UITest {
protected:
    OptionsTest() {
        RegisterAllTypes();
        // Age and name are filled in before any scene loads.
        Profile().isValidAge = true;
        Profile().playerName = "ZOEY";
        SystemLinks::Opened().Subscribe(&m_listener, [this](const std::string& url) { m_opened.push_back(url); });
    }

    void Open(std::string_view scene = "option_menu") {
        LoadScene("TQ_Intro");
        AwaitScene("main_menu");
        LoadScene(scene);
        RunFor(1.0f);
    }

    // The extra second lets the new screen settle. A failed ASSERT returns from this function
    // only, so the caller carries on.
    void AwaitScene(std::string_view scene) {
        ASSERT_TRUE(RunUntil([&] { return Scenes::Current() == scene; }, 5.0f)) << scene;
        RunFor(1.0f);
    }

    /// Clicks the control whose path ends so, as a mouse would.
    void Click(const std::string& path) {
        for (const GuiPressable& control : Gui::Pressables()) {
            // The slash makes the last part match whole: "EN" finds ".../EN" but no longer name
            // that merely ends so. The first match is tapped and the search stops.
            if (control.path.ends_with("/" + path)) {
                TapAt(control.screenPosition);
                RunFor(0.4f);
                return;
            }
        }
        ADD_FAILURE() << path << " cannot be pressed";
    }

    /// Types into the open popup and confirms.
    void Enter(std::string_view text) {
        InputFeed::Type(text);
        // One frame for the popup to take the text in before it is confirmed.
        Step();
        Click("BTN_CONFIRM");
    }

    static bool CanPress(const std::string& path) {
        return std::ranges::any_of(Gui::Pressables(),
                                   [&](const GuiPressable& control) { return control.path.ends_with("/" + path); });
    }

    // Label, StateOf and IsLit use what they find unchecked, so the object must exist and carry
    // the component.
    static std::string Label(std::string_view path) { return Scenes::Find(path)->GetComponent<GuiText>()->Text(); }
    static std::string StateOf(std::string_view toggle) {
        return std::string(Scenes::Find(toggle)->GetComponent<GuiToggle>()->StateName());
    }
    static bool IsLit(std::string_view control) {
        return Scenes::Find(control)->GetComponent<GuiControl>()->State() == GuiControlState::Over;
    }

    std::vector<std::string> m_opened;

private:
    Object m_listener;
};
