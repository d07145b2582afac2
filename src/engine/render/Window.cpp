#include "engine/render/Window.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>

#include "engine/core/Screen.h"
#include "engine/render/gl/Device.h"

namespace {

constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 320;

Window* s_current = nullptr;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// A program that draws offscreen, such as a test, opens window after window. It keeps the video and its graphics
/// library loaded from the first to its end: a software driver that keeps thread-local storage, once unloaded, leaves
/// LeakSanitizer a stale record, on which its check at exit crashes.
void KeepOffscreenVideoLoaded() {
    [[maybe_unused]] static const bool kept =
        SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
}

void StartVideo(bool offscreen) {
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const bool wasChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (started && offscreen)
        KeepOffscreenVideoLoaded();
    // The driver is chosen here: a later window of the process must not take this one's choice for the user's.
    if (offscreen)
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started)
        Fail("There is no display to open a window on");

    // With no display, SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!wasChosen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("There is no display to open a window on (neither X11 nor Wayland answers)");
    }
}

void AskForGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

/// A software renderer takes and frees megabytes in every frame. Were they handed back to the system each time, page
/// faults would double the frame time. Large blocks come from the heap as well, so that the room of a freed texture is
/// used again, where a block mapped on its own would add to what the heap already keeps.
void KeepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_TOP_PAD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

} // namespace

Window::Window(const WindowOptions& options) : m_offscreen(options.offscreen) {
    StartVideo(options.offscreen);
    try {
        Open(options);
    } catch (...) {
        Close();
        throw;
    }
    s_current = this;
}

Window::~Window() {
    s_current = nullptr;
    Close();
}

Window* Window::Current() {
    return s_current;
}

const GpuFacts& Window::Gpu() const {
    return m_device->Facts();
}

void Window::RefreshSize() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    Screen::SetSize(width, height);
}

Vector2 Window::ToScreenPoint(Vector2 windowPoint) const {
    glm::ivec2 size;
    SDL_GetWindowSize(m_window, &size.x, &size.y);
    const Vector2 share = windowPoint / Vector2(glm::max(size, 1));
    return Vector2(share.x, 1.0f - share.y) * Screen::Size();
}

bool Window::IsFullScreen() const {
    return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetFullScreen(bool fullScreen) {
    if (!m_offscreen && SDL_SetWindowFullscreen(m_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning("The window cannot change to or from full screen: {}", SDL_GetError());
}

void Window::Present() {
    if (m_offscreen)
        m_device->WaitUntilDrawn();
    else
        SDL_GL_SwapWindow(m_window);
}

Image Window::ReadFrame() const {
    return m_device->Read(nullptr);
}

void Window::Open(const WindowOptions& options) {
    AskForGles3();
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!options.offscreen)
        flags |=
            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, flags);
    m_context = m_window ? SDL_GL_CreateContext(m_window) : nullptr;
    if (!m_context)
        Fail("The game needs OpenGL ES 3.0, which the graphics driver does not offer");

    m_device = std::make_unique<Device>();
    if (Gpu().isSoftware)
        KeepFreedMemory();
    if (!options.offscreen) {
        SDL_SetWindowMinimumSize(m_window, kSmallestWidth, kSmallestHeight);
        SDL_GL_SetSwapInterval(options.verticalSync ? 1 : 0);
        float dpi = 0.0f;
        if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_window), &dpi, nullptr, nullptr) == 0 && dpi > 0.0f)
            Screen::dpi = dpi;
    }
    RefreshSize();
}

void Window::Close() {
    m_device.reset();
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps some memory until the process ends. The leak checker can only tell that from ours while the
// driver is still loaded, so nothing is ever unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libdbus\n";
}
#endif
