/*
 * Plays the game at random. Each Update first checks the state of the game and then, by chance,
 * does one action. Every choice is drawn from the one seeded generator, so adding or reordering
 * draws changes all that follows for a given seed. Some actions leave a key, button or finger down
 * for later ones to meet, and the destructor lets go of them all.
 */
#include "drive/Monkey.h"

#include "drive/Line.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"

namespace {

// Multiplied by the length of a frame this gives the chance to act in it: at 1/60 s about 0.13. A
// frame of 1/8 s or longer acts once, not more.
constexpr float kActionsPerSecond = 8.0f;
constexpr float kLongestStay = 1200.0f; ///< seconds

constexpr Key kKeys[] = {Key::Left, Key::Right, Key::Up, Key::Down, Key::Space,  Key::Return,
                         Key::J,    Key::K,     Key::L,  Key::P,    Key::Escape, Key::Backspace};
constexpr const char* kTexts[] = {"a", "Zoey", "#", "<color=red>", "눈", " ", "a@example.org", "{0}"};
constexpr Vector2 kWindowSizes[] = {{1280, 720}, {1024, 768}, {2560, 1080}, {600, 900}, {64, 64}};

// Count is deduced from the array. The upper end of Range must be exclusive here, or the index
// could pass the last choice.
template <class T, int Count>
const T& Pick(Random& random, const T (&choices)[Count]) {
    return choices[random.Range(0, Count)];
}

} // namespace

Monkey::Monkey(std::uint64_t seed) : m_random(seed), m_originalSize(Screen::Size()) {}

// Also runs when Update throws, so the game gets its focus, its size and its unpaused state back
// after a failed turn.
Monkey::~Monkey() {
    InputFeed::ReleaseAll();
    Engine::SetPaused(false);
    Engine::SetFocused(true);
    Screen::SetSize(RoundToInt(m_originalSize.x), RoundToInt(m_originalSize.y));
}

void Monkey::Update() {
    CheckGame();
    if (m_random.Chance(kActionsPerSecond * Time::UnscaledDelta()))
        Act();
}

void Monkey::CheckGame() {
    // Stores the new scene and compares the old one with it. A change restarts the clock of this
    // stay, while m_visits goes on adding up over all stays in a scene.
    if (std::exchange(m_scene, Scenes::Current()) != Scenes::Current())
        m_secondsInScene = 0.0f;
    m_secondsInScene += Time::UnscaledDelta();
    m_visits[m_scene] += Time::UnscaledDelta();
    if (m_secondsInScene > kLongestStay)
        throw ScriptError(fmt::format("found no way out of \"{}\" in {} s", m_scene, kLongestStay));

    auto* profile = TQ_SnowboardGame::SnowboardPlayerProfile::Current();
    if (profile && profile->profileEXP < 0)
        throw ScriptError("the EXP fell below 0");
    if (profile && profile->hasCheckedAge && !profile->isValidAge)
        StartOverAfterRefusal(*profile);
}

void Monkey::StartOverAfterRefusal(TQ_SnowboardGame::SnowboardPlayerProfile& profile) {
    // The age gate turns a young player away for good: its panel is meant to have no way out. So the hands start
    // again as a new player, and go on through the other screens.
    ++m_refusals;
    // Without this the next check would count the same refusal again.
    profile.hasCheckedAge = false;
    Scenes::Load("main_menu");
    // Set by hand, because a load of main_menu from main_menu changes no name for CheckGame to
    // notice.
    m_secondsInScene = 0.0f;
}

void Monkey::Act() {
    // Lost focus lasts until the next action, which first brings it back and then goes on as
    // usual.
    if (!Engine::IsFocused()) {
        Engine::SetPaused(false);
        Engine::SetFocused(true);
    }
    // The limits below add up: 35 in 100 tap, 15 move a finger, 20 press a key, 20 use a pad, and
    // so on. A draw of 37 moves a finger.
    const int percent = m_random.Range(0, 100);
    if (percent < 35) {
        TapControl();
    } else if (percent < 50) {
        MoveFinger();
    } else if (percent < 70) {
        PressKey();
    } else if (percent < 90) {
        UsePad();
    } else if (percent < 94) {
        InputFeed::Type(Pick(m_random, kTexts));
    } else if (percent < 97) {
        InputFeed::Unplug(m_random.Range(0, 2));
    } else if (percent < 99) {
        ResizeWindow();
    } else {
        InputFeed::ReleaseAll();
        Engine::SetFocused(false);
        Engine::SetPaused(m_random.Chance(0.5f));
    }
}

void Monkey::TapControl() {
    const std::vector<GuiPressable> controls = Gui::Pressables();
    const int count = static_cast<int>(controls.size());
    // With no control to press it taps anywhere, which also avoids a draw from an empty range.
    InputFeed::MoveMouse(count == 0 ? AnyPlace() : controls[m_random.Range(0, count)].screenPosition);
    InputFeed::SetMouseButton(true);
    InputFeed::SetMouseButton(false);
}

void Monkey::MoveFinger() {
    const int finger = m_random.Range(1, 3);
    InputFeed::Finger(finger, AnyPlace());
    // In about 3 of 10 cases the finger stays down, so its next move is a drag.
    if (m_random.Chance(0.7f))
        InputFeed::LiftFinger(finger);
}

void Monkey::PressKey() {
    const Key key = Pick(m_random, kKeys);
    InputFeed::SetKey(key, true);
    // One time in ten the key stays held, until it is picked again or everything is released.
    InputFeed::SetKey(key, m_random.Chance(0.1f));
}

void Monkey::UsePad() {
    const int pad = m_random.Range(0, 2);
    if (m_random.Chance(0.5f)) {
        const PadAxis axis = m_random.Chance(0.5f) ? PadAxis::LeftX : PadAxis::LeftY;
        // Half of the draws put the axis back to rest at 0.
        InputFeed::SetAxis(axis, m_random.Chance(0.5f) ? 0.0f : m_random.Range(-1.0f, 1.0f), pad);
        return;
    }
    const auto button = static_cast<PadButton>(m_random.Range(0, static_cast<int>(PadButton::Count)));
    InputFeed::SetButton(button, true, pad);
    InputFeed::SetButton(button, m_random.Chance(0.1f), pad);
}

void Monkey::ResizeWindow() {
    const Vector2 size = Pick(m_random, kWindowSizes);
    Screen::SetSize(RoundToInt(size.x), RoundToInt(size.y));
}

Vector2 Monkey::AnyPlace() {
    return Vector2{m_random.Value(), m_random.Value()} * Screen::Size();
}
