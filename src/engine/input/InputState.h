#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"

/// Turns what InputFeed was told into what Input reports. Internal to this folder.
class InputState : public System {
public:
    static constexpr int kKeyCount = 512;
    static constexpr int kButtonCount = static_cast<int>(PadButton::Count);
    static constexpr int kAxisCount = static_cast<int>(PadAxis::Count);
    /// The two sticks and the two triggers.
    static constexpr int kStickCount = 4;
    /// Nothing acts on a stick nearer the centre than a quarter of its travel. One that was away from the centre when
    /// the context began is let go only once it is back within a tenth, so that a stick that wavers about where it
    /// begins to act, or is rolled round to another way without coming back, never reads as pushed anew.
    static constexpr float kStickRest = 0.1f;

    /// A key or button as the device reports it. Each frame shows one change, so that none is lost.
    class Switch {
    public:
        void Set(bool down) { m_changes += down != IsSet(); }
        /// Up at once, as the game lets go rather than the player: a press that the frames have not shown yet is
        /// dropped with its release, so that neither acts.
        void LetGo() { m_changes = m_shown ? 1 : 0; }
        void Advance();
        bool IsDown() const { return m_shown; }
        /// As last fed, which the frames may not show yet.
        bool IsSet() const { return m_shown != (m_changes % 2 == 1); }
        /// Down as the frames show it, and not let go since as fed: the hold that a change of context finds.
        bool IsHeldAsShown() const { return m_shown && m_changes == 0; }

    private:
        bool m_shown = false;
        int m_changes = 0;
    };

    struct Pad {
        std::array<Switch, kButtonCount> buttons;
        std::array<float, kAxisCount> axes{};
        /// Away from the centre as the window lost the focus, and let go by the game while the pad told nothing: each
        /// stays at rest until the pad reports it back near the centre, as a key held then stays up until pressed
        /// again.
        std::array<bool, kAxisCount> letGo{};
    };

    /// The key whose press or repeat made typed text. The window tells of a key going down just before the text it
    /// makes, in the same frame; other text, as an input method's, is no key's. Each key event ends the claim of the
    /// one before, so that the text after a key that is let go, has no code or types nothing is no key's either.
    struct Typist {
        Key key = Key::None;
        /// The text is a repeat of the hold that the frames show. A press, or a repeat of a hold that began after the
        /// key was let go as fed, is a new hold's even where the frames have not shown it yet.
        bool repeats = false;
    };

    struct FingerEvent {
        int fingerId;
        Vector2 position;
        bool down;
        /// Lifted by the game rather than by the player, as the window loses the focus: it presses nothing.
        bool canceled = false;
    };

    /// As fed since the last frame began.
    struct Devices {
        std::array<Switch, kKeyCount> keys;
        /// Down in another window as the focus came back, and not let go since: kept out of `keys`.
        std::array<bool, kKeyCount> heldElsewhere{};
        std::map<int, Pad> pads;
        std::deque<FingerEvent> fingers;
        std::string typed;
        std::vector<Typist> typedBy; ///< one for each byte of `typed`
        Typist typist;               ///< of the next text in this frame, if none came since
        Vector2 pointer;
        bool mouseDown = false;
        float wheel = 0.0f;
        Vector3 acceleration;
    };

    /// As the game sees it during a frame.
    struct Frame {
        std::array<ButtonState, kKeyCount> keys;
        std::array<ButtonState, kButtonCount> buttons;
        std::array<float, kAxisCount> axes{};
        std::vector<Touch> touches;
        std::string typed;
        std::vector<Typist> typedBy;
        Vector2 pointer;
        float wheel = 0.0f;
        Vector3 acceleration;
    };

    /// What was held when the current context of input began, until it has been let go.
    struct Stale {
        std::array<bool, kKeyCount> keys{}; ///< as the keyboard holds them, also those that show only on the joystick
        std::array<bool, kButtonCount> buttons{};
        std::array<bool, kStickCount> sticks{}; ///< of the pads; the keys that move the stick are keys
        std::vector<int> fingers;
    };

    static InputState& Get() { return Engine::Get<InputState>(); }

    void BeginFrame() override;
    void OnSceneCleared() override { NewContext(); }
    void NewContext();
    /// A field ended on the first fresh Enter of what is typed in this frame: the next change of context comes just
    /// after it, and the rest of the frame's typing is the new context's.
    void ReadTypedTextToEnter();
    /// `frame` less what is stale, or all of it while reading across contexts.
    const Frame& Fresh() const { return acrossContexts ? frame : m_fresh; }

    Devices devices;
    Frame frame;
    InputDevice lastDevice = InputDevice::Keyboard;
    bool multiTouch = true;
    bool textEntry = false;
    bool captured = false;
    bool acrossContexts = false;
    Frame idle; ///< what the game sees instead of `frame` while input is captured

private:
    bool IsDown(Key key) const { return devices.keys[static_cast<int>(key)].IsDown(); }
    /// A key that was pressed to enter text stays out of the joystick until it has been let go.
    bool PlaysOnJoystick(Key key) const { return IsDown(key) && !m_typing[static_cast<int>(key)]; }
    bool IsDownOnAnyPad(PadButton button) const;
    void UpdateKeys();
    void UpdateJoystick();
    /// The keys and the pads on one joystick, less what is stale if `isFresh`.
    std::array<float, kAxisCount> MergedAxes(bool isFresh) const;
    bool IsStickAway(int stick) const;
    void UpdateTouches();
    bool ApplyFingerEvent(const FingerEvent& event);
    /// Before the devices are read: what was up in the last frame is no longer stale.
    void ForgetLetGo();
    void UpdateFresh();
    /// That byte of `frame.typed` is a repeat of a key held from before the change.
    bool IsStaleText(std::size_t at) const;

    Stale m_stale;
    Frame m_fresh;
    std::vector<std::array<float, kAxisCount>> m_padAxes; ///< of each pad in this frame, past the dead zone

    std::array<bool, kKeyCount> m_typing{};
    std::size_t m_typedBeforeChange = 0; ///< how much of `frame.typed` came before a change of context in this frame
    /// How much of `frame.typed` a field read up to its Enter, until the next change of context takes it.
    std::optional<std::size_t> m_typedReadToEnter;
    float m_lastTapTime = -1.0f;
    Touch m_lastTap;
};
