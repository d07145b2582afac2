#include <SDL.h>

#include "engine/core/Text.h"
#include "engine/input/InputFeed.h"
#include "support/EngineTest.h"

namespace {

class InputTest : public EngineTest {
protected:
    /// One letter for each of the next frames: P pressed, H held, R released, - nothing.
    std::string Watch(int frames, const std::function<ButtonState()>& read) {
        std::string seen;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            const ButtonState state = read();
            seen += state.pressed ? 'P' : state.held ? 'H' : state.released ? 'R' : '-';
        }
        return seen;
    }

    static void Tap(Key key) {
        InputFeed::SetKey(key, true);
        InputFeed::SetKey(key, false);
    }

    void Pump() {
        for (SDL_Event event; SDL_PollEvent(&event);)
            InputFeed::Translate(event, 1.0f);
        Step();
    }

    static ButtonState Jump() { return Input::GetButton("joystick button 0"); }
};

TEST_F(InputTest, PressesShorterThanAFrameAreNotLost) {
    Tap(Key::Space);
    Tap(Key::Space);
    EXPECT_EQ(Watch(5, Jump), "PRPR-");

    for (const bool down : {true, false, true, false})
        InputFeed::SetMouseButton(down);
    EXPECT_EQ(Watch(5, Input::PointerButton), "PRPR-");
}

TEST_F(InputTest, OnePressPlaysOneRole) {
    Tap(Key::Return);
    Step();
    EXPECT_TRUE(Jump().pressed);
    EXPECT_FALSE(Input::GetKey(Key::Return).held);

    Tap(Key::P);
    EXPECT_EQ(Watch(3, [] { return Input::GetKey(Key::Pause); }), "PR-");
    InputFeed::SetButton(PadButton::Back, true);
    EXPECT_EQ(Watch(2, [] { return Input::GetKey(Key::Escape); }), "PH");
}

TEST_F(InputTest, TypingNeverReachesTheJoystickEvenAsTheEntryCloses) {
    Input::SetTextEntry(true);
    InputFeed::SetKey(Key::D, true);
    InputFeed::Type("d");
    InputFeed::SetKey(Key::Return, true);
    Step();
    EXPECT_EQ(Input::TypedText(), "d\n");
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);

    Input::SetTextEntry(false);
    EXPECT_EQ(Watch(2, Jump), "--");
    InputFeed::SetKey(Key::Return, false);
    Tap(Key::Return);
    EXPECT_EQ(Watch(3, Jump), "-PR");
}

TEST_F(InputTest, FingersKeepTheirIdsAndAreLetGoWithTheFocus) {
    InputFeed::Finger(0, {10, 10});
    InputFeed::Finger(1, {500, 10});
    Step();
    InputFeed::Finger(1, {505, 10});
    InputFeed::Finger(1, {510, 20});
    Step();
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::Touches()[1].delta, Vector2(10, 10));

    Input::SetCaptured(true); // an overlay hides the fingers from the game, but they are still down
    InputFeed::ReleaseAll();
    Input::SetCaptured(false);
    Step(2);
    EXPECT_TRUE(Input::Touches().empty());
}

// A screen that acts as a key or button is let go must not act as the window loses the focus: the game lets go, not
// the player. Riding, which reads across contexts, sees the release and stops steering.
TEST_F(InputTest, WhatTheWindowLosingTheFocusLetsGoShowsNoReleaseButToRiding) {
    struct Case {
        const char* name;
        std::function<void(bool)> hold;
        std::function<ButtonState()> read;
    };
    const Case cases[] = {
        {"a key", [](bool down) { InputFeed::SetKey(Key::Escape, down); }, [] { return Input::GetKey(Key::Escape); }},
        {"a pad's button", [](bool down) { InputFeed::SetButton(PadButton::B, down); },
         [] { return Input::GetButton(PadButton::B); }},
    };
    for (const Case& held : cases) {
        SCOPED_TRACE(held.name);
        held.hold(true);
        EXPECT_EQ(Watch(2, held.read), "PH");
        InputFeed::ReleaseAll();
        EXPECT_EQ(Watch(3, held.read), "---");
        held.hold(true);
        EXPECT_EQ(Watch(2, held.read), "PH") << "a fresh press";
        InputFeed::ReleaseAll();
        std::string riding;
        Input::ReadAcrossContexts([&] { riding = Watch(2, held.read); });
        EXPECT_EQ(riding, "R-");
        held.hold(false);
        Step();
        held.hold(true);
        InputFeed::ReleaseAll();
        EXPECT_EQ(Watch(3, held.read), "---") << "pressed in the frame that the focus is lost";
        held.hold(false);
        Step();
    }
}

TEST_F(InputTest, AKeyThatWentDownInAnotherWindowIsHeardOnlyOncePressedAgainAfterTheFocusComesBack) {
    const auto send = [](SDL_Scancode code, bool down, bool repeat = false) {
        SDL_Event event{.key = {.type = static_cast<Uint32>(down ? SDL_KEYDOWN : SDL_KEYUP),
                                .state = static_cast<Uint8>(down ? SDL_PRESSED : SDL_RELEASED),
                                .repeat = repeat,
                                .keysym = {.scancode = code}}};
        InputFeed::Translate(event, 1.0f);
    };
    const auto arrow = [] { return Input::GetKey(Key::Right); };
    send(SDL_SCANCODE_RETURN, true);
    Step();
    InputFeed::ReleaseAll();
    Step();
    // Enter was held through; the arrow went down elsewhere. The window tells of both as the focus comes back.
    const Key heldElsewhere[] = {Key::Return, Key::Right};
    InputFeed::RegainFocus(heldElsewhere);
    send(SDL_SCANCODE_RETURN, true);
    send(SDL_SCANCODE_RIGHT, true);
    EXPECT_EQ(Watch(2, arrow), "--");
    send(SDL_SCANCODE_RIGHT, true, true);
    EXPECT_EQ(Watch(1, Jump), "-");
    send(SDL_SCANCODE_RETURN, false);
    send(SDL_SCANCODE_RIGHT, false);
    EXPECT_EQ(Watch(2, Jump) + Watch(1, arrow), "---") << "let go, never having been heard";
    send(SDL_SCANCODE_RIGHT, true);
    EXPECT_EQ(Watch(2, arrow), "PH") << "pressed again";
    send(SDL_SCANCODE_RIGHT, false);
    send(SDL_SCANCODE_DOWN, true);
    EXPECT_EQ(Watch(2, [] { return Input::GetKey(Key::Down); }), "PH") << "any other key counts at once";
}

TEST_F(InputTest, APadCanBePluggedInAndPulledOutMidPress) {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    InputFeed::OpenDevices();
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    Pump();
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32767);
    Pump();
    EXPECT_TRUE(Jump().pressed);
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 1.0f);

    SDL_JoystickDetachVirtual(index);
    Pump();
    EXPECT_TRUE(Jump().released);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
    EXPECT_EQ(Input::JoystickNames().size(), 1u);
}

/// One kind of input held across a change of context, and how it reads as a button.
struct HeldAcross {
    const char* name;
    std::function<void(bool)> set;
    std::function<ButtonState()> read;
    const char* pressed = "PH"; ///< as Watch shows the first two frames of a press
};

ButtonState StickAsButton() {
    const bool isAway = std::abs(Input::GetAxis(PadAxis::LeftX)) > 0.5f;
    return {isAway, false, false};
}

ButtonState FingerAsButton() {
    const std::span<const Touch> touches = Input::Touches();
    const auto finger = std::ranges::find(touches, 1, &Touch::fingerId);
    if (finger == touches.end())
        return {};
    return {finger->IsDown(), finger->phase == TouchPhase::Began, !finger->IsDown()};
}

const HeldAcross kHeldAcross[] = {
    {"key", [](bool down) { InputFeed::SetKey(Key::Backspace, down); }, [] { return Input::GetKey(Key::Backspace); }},
    {"key on the joystick", [](bool down) { InputFeed::SetKey(Key::Space, down); },
     [] { return Input::GetButton(PadButton::A); }},
    {"pad button", [](bool down) { InputFeed::SetButton(PadButton::B, down); },
     [] { return Input::GetButton("joystick button 1"); }},
    {"stick", [](bool down) { InputFeed::SetAxis(PadAxis::LeftX, down ? -0.9f : 0.0f); }, StickAsButton, "HH"},
    {"arrow key", [](bool down) { InputFeed::SetKey(Key::Left, down); }, StickAsButton, "HH"},
    {"finger",
     [](bool down) {
         down ? InputFeed::Finger(1, {50, 50}) : InputFeed::LiftFinger(1);
     },
     FingerAsButton},
    {"mouse", InputFeed::SetMouseButton, Input::PointerButton},
};

TEST_F(InputTest, WhatIsHeldAcrossAChangeOfContextReadsAsUntouchedUntilLetGoAndAFreshPressCountsAtOnce) {
    for (const HeldAcross& input : kHeldAcross) {
        SCOPED_TRACE(input.name);
        input.set(true);
        EXPECT_EQ(Watch(2, input.read), input.pressed);
        Input::NewContext();
        EXPECT_EQ(input.read().held, false);
        ButtonState across;
        Input::ReadAcrossContexts([&] { across = input.read(); });
        EXPECT_TRUE(across.held) << "riding reads the devices as they are";
        EXPECT_EQ(Watch(3, input.read), "---");
        input.set(false);
        EXPECT_EQ(Watch(2, input.read), "--") << "its release is not a fresh one";
        input.set(true);
        EXPECT_EQ(Watch(2, input.read), input.pressed);
        input.set(false);
        Step(2);
    }
}

TEST_F(InputTest, ANewContextInTheFrameOfAPressOrAReleaseHidesItForTheRestOfTheFrame) {
    for (const HeldAcross& input : kHeldAcross) {
        SCOPED_TRACE(input.name);
        input.set(true);
        Step();
        Input::NewContext();
        EXPECT_EQ(Watch(2, input.read), "--") << "pressed in the frame of the change";
        input.set(false);
        Step();
        Input::NewContext();
        EXPECT_FALSE(input.read().released) << "let go in the frame of the change";
        Step(2);
    }
}

TEST_F(InputTest, AStickHeldAcrossAChangeReadsAtRestWhereverItGoesUntilItComesBackToTheCentre) {
    const auto setStick = [](Vector2 stick) {
        InputFeed::SetAxis(PadAxis::LeftX, stick.x);
        InputFeed::SetAxis(PadAxis::LeftY, stick.y);
    };
    for (const Vector2& start : {Vector2{0.0f, 0.9f}, Vector2{0.0f, 0.38f}}) {
        SCOPED_TRACE(start.y);
        setStick(start);
        Step();
        Input::NewContext();
        // Wavering about a quarter of its travel past the dead zone, where it begins to act, and rolled round to the
        // other axis and the other way without passing the centre.
        for (const Vector2& stick : {Vector2{0.0f, 0.5f}, Vector2{0.0f, 0.35f}, Vector2{0.0f, 0.38f},
                                     Vector2{0.6f, 0.6f}, Vector2{0.9f, 0.2f}, Vector2{0.9f, -0.5f}}) {
            setStick(stick);
            Step();
            EXPECT_EQ(Input::GetAxis(PadAxis::LeftX), 0.0f) << stick.x << ", " << stick.y;
            EXPECT_EQ(Input::GetAxis(PadAxis::LeftY), 0.0f) << stick.x << ", " << stick.y;
        }
        setStick({0.1f, 0.1f});
        Step();
        setStick({0.9f, 0.0f});
        Step();
        EXPECT_GT(Input::GetAxis(PadAxis::LeftX), 0.5f) << "pushed anew from the centre";
        setStick({});
        Step();
    }
}

// The pad tells nothing while another window has the focus: a stick held through the focus going and coming back
// reports again only as it wavers, and that is no fresh push, in a screen or in the ride.
TEST_F(InputTest, AStickHeldAsTheWindowLosesTheFocusActsOnlyOnceBackAtTheCentre) {
    InputFeed::SetAxis(PadAxis::LeftX, -0.9f);
    Step();
    InputFeed::ReleaseAll();
    Step(2);
    InputFeed::SetAxis(PadAxis::LeftY, 0.02f);
    InputFeed::SetAxis(PadAxis::LeftX, -0.88f);
    Step(2);
    EXPECT_EQ(Input::GetAxis(PadAxis::LeftX), 0.0f);
    Input::ReadAcrossContexts([] { EXPECT_EQ(Input::GetAxis(PadAxis::LeftX), 0.0f) << "riding"; });
    InputFeed::SetAxis(PadAxis::LeftX, 0.05f);
    Step();
    InputFeed::SetAxis(PadAxis::LeftX, -0.9f);
    Step();
    EXPECT_LT(Input::GetAxis(PadAxis::LeftX), -0.5f) << "pushed anew from the centre";
}

// Only what was held as the focus went is let go: a pad lying still then first reports again with the push itself,
// the d-pad's press or a quick flick already past the tenth, and that acts at once. Held, a stick stays at rest
// through the focus going twice before the pad tells anything.
TEST_F(InputTest, OnlyAStickAwayAsTheWindowLosesTheFocusWaitsForTheCentre) {
    struct Case {
        const char* name;
        float before;
        int focusLosses;
        float push;
        bool acts;
    };
    for (const Case& c : {Case{"d-pad pressed on a still pad", 0.0f, 1, 1.0f, true},
                          Case{"quick flick on a still pad", 0.0f, 1, 0.6f, true},
                          Case{"still pad, focus lost twice", 0.0f, 2, 0.6f, true},
                          Case{"held, focus lost twice", -0.9f, 2, -0.88f, false}}) {
        InputFeed::SetAxis(PadAxis::LeftX, c.before);
        Step();
        for (int i = 0; i < c.focusLosses; ++i) {
            InputFeed::ReleaseAll();
            Step();
        }
        InputFeed::SetAxis(PadAxis::LeftX, c.push);
        Step(2);
        EXPECT_EQ(Input::GetAxis(PadAxis::LeftX) != 0.0f, c.acts) << c.name;
        Input::ReadAcrossContexts(
            [&] { EXPECT_EQ(Input::GetAxis(PadAxis::LeftX) != 0.0f, c.acts) << c.name << ", riding"; });
        InputFeed::SetAxis(PadAxis::LeftX, 0.0f);
        Step(2);
    }
}

TEST_F(InputTest, AKeyOrStickHeldAcrossAChangeLeavesTheOtherKeysOfTheStickFresh) {
    InputFeed::SetKey(Key::Left, true);
    InputFeed::SetAxis(PadAxis::LeftY, -0.9f);
    Step();
    Input::NewContext();
    InputFeed::SetKey(Key::Up, true);
    Step();
    EXPECT_EQ(Input::GetAxis(PadAxis::LeftX), 0.0f);
    EXPECT_EQ(Input::GetAxis(PadAxis::LeftY), 1.0f);
    InputFeed::SetKey(Key::Up, false);
    InputFeed::SetKey(Key::Right, true);
    Step();
    EXPECT_EQ(Input::GetAxis(PadAxis::LeftX), 1.0f);
    EXPECT_EQ(Input::GetAxis(PadAxis::LeftY), 0.0f);
}

TEST_F(InputTest, ATapCountsAsTheSecondOfADoubleTapOnlyWhereTheFirstBeganInTheSameContext) {
    const auto tapCount = [this](bool newContext) {
        InputFeed::Finger(1, {50, 50});
        Step();
        InputFeed::LiftFinger(1);
        Step();
        if (newContext)
            Input::NewContext();
        InputFeed::Finger(1, {52, 50});
        Step();
        const int count = Input::Touches().empty() ? 0 : Input::Touches().front().tapCount;
        InputFeed::LiftFinger(1);
        Step(30);
        return count;
    };
    EXPECT_EQ(tapCount(false), 2);
    EXPECT_EQ(tapCount(true), 1) << "the first tap was for what came before, as a popup's button";
}

TEST_F(InputTest, ASceneLoadIsAChangeOfContext) {
    InputFeed::SetButton(PadButton::A, true);
    InputFeed::Finger(1, {50, 50});
    Step(2);
    WriteContent("Scenes/Next.json", "{}");
    LoadScene("Next");
    Step();
    EXPECT_FALSE(Input::GetButton(PadButton::A).held);
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_FALSE(Input::AnyHeld());
}

/// Plays a window's events, a frame at a time: `+K` a key goes down, `*K` it repeats, `-K` it goes up, `"T` the text
/// T, made by the key just before it or else by an input method, `!` text entry begins, `/` the next frame. K is a
/// letter, `<` Backspace, `^` Shift, `>` the right arrow, `#` the keypad's 1, `=` Enter or `?` a key with no code.
/// Gives what was typed while text entry was on, as read at the end of each frame.
std::string TypeThroughTheWindow(std::string_view script, const std::function<void()>& step) {
    std::string seen;
    const auto readTyped = [&] {
        if (Input::IsTextEntry())
            seen += Input::TypedText();
    };
    for (const std::string& token : Split(script, ' ')) {
        if (token == "/") {
            readTyped();
            step();
        } else if (token == "!") {
            Input::SetTextEntry(true);
        } else if (token.front() == '"') {
            SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
            token.substr(1).copy(event.text.text, sizeof(event.text.text) - 1);
            InputFeed::Translate(event, 1.0f);
        } else {
            const char name = token[1];
            const auto [code, keycode] =
                name == '<'   ? std::pair(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE)
                : name == '^' ? std::pair(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT)
                : name == '>' ? std::pair(SDL_SCANCODE_RIGHT, SDLK_RIGHT)
                : name == '#' ? std::pair(SDL_SCANCODE_KP_1, SDLK_KP_1)
                : name == '=' ? std::pair(SDL_SCANCODE_RETURN, SDLK_RETURN)
                : name == '?'
                    ? std::pair(SDL_SCANCODE_UNKNOWN, SDLK_UNKNOWN)
                    : std::pair(SDL_GetScancodeFromName(std::string(1, name).c_str()), static_cast<SDL_KeyCode>(name));
            SDL_Event event{.key = {.type = token.front() == '-' ? SDL_KEYUP : SDL_KEYDOWN,
                                    .state = static_cast<Uint8>(token.front() == '-' ? SDL_RELEASED : SDL_PRESSED),
                                    .repeat = token.front() == '*',
                                    .keysym = {.scancode = code, .sym = keycode}}};
            InputFeed::Translate(event, 1.0f);
        }
    }
    readTyped();
    return seen;
}

// A key held as text entry begins types nothing there, neither as it repeats nor in the frame of the change, while
// text that no key made, as an input method's, types whatever is held.
TEST_F(InputTest, WhatAKeyHeldAsTextEntryBeginsTypesIsLeftOutAndNoOtherText) {
    struct Case {
        const char* name;
        const char* script;
        const char* typed;
    };
    const Case cases[] = {
        {"an input method's text after a held letter repeats", "+a \"a / / ! / *a \"a / *a \"a \"ü /", "ü"},
        {"an input method's text after a held Shift repeats", "+^ / / ! / *^ / \"E /", "E"},
        {"an input method's text after a held Backspace repeats", "+< / / ! / *< / *< \"x /", "x"},
        {"text of the frame of the change", "+a \"a / ! /", ""},
        {"an input method's text of the frame of the change", "\"\u00FC / ! /", ""},
        {"fresh and held keys in one frame", "+a \"a / / ! / *a \"a +b \"b *b \"b -b *a \"a /", "bb"},
        {"an input method's text just after a held Shift repeats", "+^ / / ! / *^ \"E /", "E"},
        {"a held keypad digit as it repeats", "+# \"1 / / ! / *# \"1 / *# \"1 /", ""},
        {"an input method's text just after a held arrow repeats", "+> / / ! / +b \"b *> \"E *> /", "bE"},
        {"an unknown key's text after a held letter repeats with none", "+a \"a / / ! / *a +? \"\u00E9 /", "\u00E9"},
        {"an input method's text after a held letter repeats with none, then an arrow", "+a \"a / / ! / *a *> \"E /",
         "E"},
        {"a held letter let go, pressed again and repeating in one slow frame", "+a \"a / / ! / -a +a \"a *a \"a /",
         "aa"},
        {"a held Backspace let go, pressed again and repeating in one slow frame", "+< / / ! / -< +< *< /", "\b\b"},
        {"letters of two bytes from fresh and held keys", "+a \"\u00E4 / / ! / *a \"\u00E4 +b \"\u00FC *a \"\u00E4 /",
         "\u00FC"},
        {"what follows an Enter in the frame of a change that no field's Enter made", "+= -= \"b / ! /", ""},
    };
    for (const Case& typing : cases) {
        SCOPED_TRACE(typing.name);
        EXPECT_EQ(TypeThroughTheWindow(typing.script, [this] { Step(); }), typing.typed);
        Input::SetTextEntry(false);
        InputFeed::ReleaseAll();
        Step(2);
    }
}

// A key that went down in another window types nothing as the focus comes back, with its repeats or a press that the
// window reports as the first, until it is let go and pressed again; other keys and input methods type as usual.
TEST_F(InputTest, AKeyHeldInAnotherWindowTypesNothingUntilPressedAgain) {
    struct Case {
        const char* name;
        Key held;
        const char* script; ///< as for TypeThroughTheWindow, the focus coming back first
        const char* typed;
    };
    const Case cases[] = {
        {"a letter as it repeats", Key::A, "! / +a \"a / *a \"a / *a \"a /", ""},
        {"a letter let go and pressed again", Key::A, "! / +a \"a *a \"a / -a / +a \"a *a \"a /", "aa"},
        {"a letter let go and pressed again in one frame", Key::A, "! / +a \"a -a +a \"a /", "a"},
        {"a fresh letter between its repeats", Key::A, "! / +a \"a +b \"b *a \"a -b *a \"a /", "b"},
        {"an input method's text after its repeat", Key::A, "! / *a \"a \"\u00FC /", "\u00FC"},
        {"a keypad digit", static_cast<Key>(SDL_SCANCODE_KP_1), "! / +# \"1 / *# \"1 /", ""},
        {"Backspace", Key::Backspace, "! / +< / *< / *< /", ""},
        {"Enter", Key::Return, "! / += / *= /", ""},
        {"Shift, with a fresh letter", Key::LeftShift, "! / +^ / *^ / +e \"E /", "E"},
        {"a letter, as text entry begins", Key::A, "+a \"a / *a \"a ! / *a \"a /", ""},
    };
    for (const Case& typing : cases) {
        SCOPED_TRACE(typing.name);
        InputFeed::ReleaseAll();
        Step();
        InputFeed::RegainFocus(std::span(&typing.held, 1));
        EXPECT_EQ(TypeThroughTheWindow(typing.script, [this] { Step(); }), typing.typed);
        Input::SetTextEntry(false);
        InputFeed::ReleaseAll();
        Step(2);
    }
}

// A field that ends on an Enter hands what follows it in the frame to the one change of context that comes next, as
// the next field opening, and to no later one: each piece of a frame's typing is read in one context only.
/// Each letter and Enter as a key pressed and let go within the frame.
void Type(std::string_view text, Key enter = Key::Return) {
    for (const char typed : text) {
        const Key key = typed == '\n' ? enter : static_cast<Key>(static_cast<int>(Key::A) + typed - 'a');
        InputFeed::SetKey(key, true);
        if (typed != '\n')
            InputFeed::Type(std::string(1, typed));
        InputFeed::SetKey(key, false);
    }
}

TEST_F(InputTest, WhatFollowsAFieldsEnterInAFrameGoesToTheNextContextOnly) {
    struct Case {
        const char* name;
        const char* typed;
        Key enter;
        /// `r` a field reads up to its Enter, `c` a change of context, `s` text entry begun, `n` the next frame, in
        /// which "x\ny" is typed
        const char* steps;
        const char* left; ///< what the last context reads
    };
    const Case cases[] = {
        {"the field passed on to", "a\nb\nc", Key::Return, "rc", "b\nc"},
        {"two fields each ended on an Enter", "a\nb\nc", Key::Return, "rcrc", "c"},
        {"a second change after the one the Enter led to", "a\nb", Key::Return, "rcc", ""},
        {"a change that no field's Enter made", "a\nb", Key::Return, "c", ""},
        {"a field read with no Enter typed", "ab", Key::Return, "rc", ""},
        {"the keypad's Enter", "a\nb", Key::KeypadEnter, "rc", "b"},
        {"a change before the field reads", "a\nb", Key::Return, "crc", ""},
        {"a field's Enter read twice", "a\nb\nc", Key::Return, "rrc", "b\nc"},
        {"text entry begun after the Enter", "a\nb", Key::Return, "rs", "b"},
        {"text entry begun twice after the Enter", "a\nb", Key::Return, "rss", ""},
        {"an Enter that led to no change in its frame", "a\nb", Key::Return, "rnc", ""},
        {"an Enter that led to no change, read in the next", "a\nb", Key::Return, "rnrc", "y"},
    };
    for (const Case& frame : cases) {
        SCOPED_TRACE(frame.name);
        Input::SetTextEntry(true);
        Step();
        Type(frame.typed, frame.enter);
        Step();
        for (const char step : std::string_view(frame.steps)) {
            if (step == 'r') {
                Input::ReadTypedTextToEnter();
            } else if (step == 's') {
                Input::SetTextEntry(true);
            } else if (step == 'n') {
                Type("x\ny");
                Step();
            } else {
                Input::NewContext();
            }
        }
        EXPECT_EQ(Input::TypedText(), frame.left);
        Input::SetTextEntry(false);
        Step(2);
    }
}

} // namespace
