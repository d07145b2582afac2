/*
 * Gives GUI tests a finger to play with and ways to look into a scene; moving a finger is calling
 * Down again with its number, and each call steps one frame so that controls react.
 */
#pragma once

#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Types.h"
#include "engine/input/InputFeed.h"
#include "support/EngineTest.h"

/// Places are world units.
class GuiTest : public EngineTest {
protected:
    GuiTest() { RegisterGuiTypes(); }

    void Down(Vector2 place, int finger = 0) {
        InputFeed::Finger(finger, Gui::WorldToScreen(place));
        Step();
    }
    void Up(int finger = 0) {
        InputFeed::LiftFinger(finger);
        Step();
    }
    void Tap(Vector2 place) {
        Down(place);
        Up();
    }

    template <class T>
    static T& Part(const SceneObject& root, std::string_view path) {
        // Nothing is checked, so the path must exist and hold a T.
        return *root.Find(path)->GetComponent<T>();
    }

    static std::vector<std::string> PressableNames() {
        std::vector<std::string> names;
        for (const GuiPressable& pressable : Gui::Pressables())
            names.push_back(pressable.name);
        return names;
    }
};
