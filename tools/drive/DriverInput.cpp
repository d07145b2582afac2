// The lines that stand in for a player's hands.

#include "drive/Driver.h"
#include "drive/Monkey.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/input/InputFeed.h"

namespace {

/// About as long as a quick human press.
constexpr int kPressFrames = 3;

// Gives the screen position of a control named in a script. The slash in the path test makes the
// match start at a whole part of the path: "Play" finds "Menu/Play" but not "Menu/Replay", and
// "Panel/OK" can tell two OK buttons apart.
Vector2 PlaceOfControl(const std::string& name) {
    // The last one drawn is the one on top.
    const std::vector<GuiPressable> controls = Gui::Pressables();
    const auto found = std::find_if(controls.rbegin(), controls.rend(), [&](const GuiPressable& control) {
        return control.name == name || control.path.ends_with("/" + name);
    });
    if (found == controls.rend())
        throw ScriptError(fmt::format("no control \"{}\" can be pressed now", name));
    return found->screenPosition;
}

} // namespace

// Calls `set` with true for "down" and "press", and with false for "up". "down" and "up" let no
// frame pass, so a script can change several keys or buttons within one frame.
void Driver::Actuate(Line& line, const std::function<void(bool)>& set) {
    enum { kDown, kUp, kPress };
    // The choice comes back as a place in this list, so the enum above must keep the same order.
    const int action = line.Choice({"down", "up", "press"});
    set(action != kUp);
    if (action == kPress) {
        Frames(kPressFrames);
        set(false);
        // The released state lasts some frames too, so that a press on the next line counts as a
        // new one.
        Frames(kPressFrames);
    }
}

Vector2 Driver::ReadPlace(Line& line) const {
    if (!line.NextIsNumber())
        return PlaceOfControl(line.Word());
    // Read in a statement of its own, since the order in which a call's arguments are evaluated is
    // not fixed. The numbers are fractions of the screen: 0.5 0.25 on 1280 x 720 gives (640, 180).
    const float across = line.Number();
    return Vector2(across, line.Number()) * Screen::Size();
}

void Driver::PressKey(Line& line) {
    const std::string name = line.Word();
    const std::optional<Key> key = InputFeed::KeyFromName(name);
    if (!key)
        throw ScriptError(fmt::format("there is no key \"{}\"", name));
    Actuate(line, [&](bool down) { InputFeed::SetKey(*key, down); });
}

void Driver::UsePad(Line& line) {
    // The places up to "Start" are cast straight to PadButton, so the list below must follow that
    // enum's order, and these names go on from its Start.
    enum { kLeft = static_cast<int>(PadButton::Start) + 1, kRight, kUp, kDown, kStick, kUnplug };
    const int part = line.Choice(
        {"A", "B", "X", "Y", "LB", "RB", "Back", "Start", "Left", "Right", "Up", "Down", "stick", "unplug"});
    if (part == kUnplug) {
        InputFeed::Unplug(0);
    } else if (part == kStick) {
        InputFeed::SetAxis(PadAxis::LeftX, line.Number());
        InputFeed::SetAxis(PadAxis::LeftY, line.Number());
    } else if (part >= kLeft) {
        const PadAxis axis = part <= kRight ? PadAxis::LeftX : PadAxis::LeftY;
        const float direction = part == kRight || part == kUp ? 1.0f : -1.0f;
        // Letting go centres the axis at 0, whatever it held before the press.
        Actuate(line, [=](bool down) { InputFeed::SetAxis(axis, down ? direction : 0.0f); });
    } else {
        Actuate(line, [=](bool down) { InputFeed::SetButton(static_cast<PadButton>(part), down); });
    }
}

void Driver::UseTouch(Line& line) {
    const int finger = RoundToInt(line.Number());
    if (line.Choice({"up", "down", "move"}) == 0)
        InputFeed::LiftFinger(finger);
    else
        InputFeed::Finger(finger, ReadPlace(line));
}

void Driver::Tilt(Line& line) {
    // Braces evaluate from left to right, so the three numbers land in x, y and z as written.
    InputFeed::SetAcceleration(Vector3{line.Number(), line.Number(), line.Number()});
}

void Driver::TypeText(Line& line) {
    InputFeed::Type(line.Rest());
    Frame();
}

void Driver::Tap(Line& line) {
    // The place is worked out once, before the press. A control that moves during these frames is
    // not followed.
    InputFeed::MoveMouse(ReadPlace(line));
    for (const bool down : {true, false}) {
        InputFeed::SetMouseButton(down);
        Frames(kPressFrames);
    }
}

void Driver::TurnWheel(Line& line) {
    InputFeed::MoveMouse(ReadPlace(line));
    // The mouse spends a frame in its new place before the wheel turns.
    Frame();
    InputFeed::TurnWheel(line.Number());
    Frames(kPressFrames);
}

void Driver::SetFocus(Line& line) {
    const bool focused = line.Choice({"off", "on"}) == 1;
    if (!focused)
        InputFeed::ReleaseAll();
    Engine::SetFocused(focused);
    Frame();
}

void Driver::LetMonkeyPlay(Line& line) {
    // Unscaled time, so a paused or slowed game does not lengthen the monkey's turn.
    const float end = Time::Unscaled() + line.Number();
    Monkey monkey(m_options.seed);
    while (Time::Unscaled() < end) {
        monkey.Update();
        Frame();
    }
    for (const auto& [scene, seconds] : monkey.Visits())
        fmt::print(stderr, "{:6.0f} s in {}\n", seconds, scene);
    if (monkey.Refusals() > 0)
        fmt::print(stderr, "The age gate turned the player away {} {}.\n", monkey.Refusals(),
                   monkey.Refusals() == 1 ? "time" : "times");
}
