/*
 * Runs the game frame by frame. Waiting SDL events go to the window, the engine's state or the
 * input feed; then the engine advances, the window presents the picture, and the pacer sleeps and
 * measures the seconds that the next frame is given. One flag, set by window events, decides
 * whether to present, how fast to run and whether engine and audio are paused.
 */
#include "app/MainLoop.h"

#include <SDL.h>

#include "app/FramePacer.h"
#include "app/Game.h"
#include "engine/audio/Audio.h"
#include "engine/core/Screen.h"
#include "engine/input/InputFeed.h"

namespace {

/// A minimised game still runs, or a match would time out, but it need not hurry.
constexpr int kMinimisedFrameRate = 20;

bool IsFullScreenShortcut(const SDL_KeyboardEvent& key) {
    return key.keysym.scancode == SDL_SCANCODE_RETURN && (key.keysym.mod & KMOD_ALT) != 0;
}

class MainLoop {
public:
    explicit MainLoop(Game& game) : m_window(game.GetWindow()), m_engine(game.GetEngine()) {}

    void Run() {
        FramePacer pacer;
        // The first frame gets 0 seconds, as no time has been measured yet. A quit is noticed
        // between frames, so the frame in which it arrives still runs to its end.
        for (float seconds = 0.0f; !Engine::IsQuitRequested();) {
            PumpEvents();
            m_engine.Frame(seconds, !m_minimised);
            if (!m_minimised)
                m_window.Present();
            HonourWishes();
            seconds = pacer.FinishFrame(m_minimised ? kMinimisedFrameRate : Screen::targetFrameRate);
        }
    }

private:
    void PumpEvents() {
        SDL_PumpEvents();
        m_window.RefreshSize();
        // Taking the difference of two mapped points cancels any offset: if 0 maps to 10 and 1
        // maps to 12, a point is 2 pixels wide.
        const float pixelsPerPoint = m_window.ToScreenPoint({1.0f, 0.0f}).x - m_window.ToScreenPoint({}).x;

        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT)
                Engine::Quit();
            else if (event.type == SDL_WINDOWEVENT)
                OnWindowEvent(event.window);
            else if (event.type != SDL_KEYDOWN || !IsFullScreenShortcut(event.key))
                InputFeed::Translate(event, pixelsPerPoint);
            else if (!event.key.repeat)
                m_window.SetFullScreen(!m_window.IsFullScreen());
        }
    }

    void OnWindowEvent(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            InputFeed::RegainFocus();
            Engine::SetFocused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A key let go while another window has the focus must not stay held here.
            InputFeed::ReleaseAll();
            Engine::SetFocused(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED: SetMinimised(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: SetMinimised(false); break;
        }
    }

    void SetMinimised(bool minimised) {
        m_minimised = minimised;
        Engine::SetPaused(minimised);
        Audio::SetPaused(minimised);
    }

    static void HonourWishes() {
        // With text input left on, an input method would swallow the keys that steer.
        if (Input::IsTextEntry() != (SDL_IsTextInputActive() == SDL_TRUE))
            Input::IsTextEntry() ? SDL_StartTextInput() : SDL_StopTextInput();
        Screen::neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }

    Window& m_window;
    Engine& m_engine;
    bool m_minimised = false;
};

} // namespace

void RunMainLoop(Game& game) {
    // Lets the click that gives the window focus count as a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    InputFeed::OpenDevices();
    Audio::OpenSpeakers();
    MainLoop(game).Run();
}
