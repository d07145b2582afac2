#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/assets/Image.h"

class Device;
struct SDL_Window;

struct WindowOptions {
    std::string title;
    int width = 1280; ///< desktop points; a high-DPI display has more pixels
    int height = 720;
    bool fullScreen = false;
    bool offscreen = false; ///< needs no display, and keeps its size
    bool verticalSync = true;
};

struct GpuFacts {
    std::string renderer;
    std::string vendor;
    std::string version;
    int maxTextureSize = 0;
    int maxRenderTargets = 0;
    bool isSoftware = false;
};

/// The program's one window and its OpenGL ES 3 context. While it lives, frames are drawn into it.
/// Pumping SDL's events is the owner's job.
class Window {
public:
    /// Throws std::runtime_error, with a message for the player, when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Null in a headless run.
    static Window* Current();

    const GpuFacts& Gpu() const;

    /// Hands the present size to Screen. Call after pumping events.
    void RefreshSize();
    /// From the position in an SDL pointer event to screen pixels, which count from the bottom left.
    Vector2 ToScreenPoint(Vector2 windowPoint) const;

    bool IsFullScreen() const;
    void SetFullScreen(bool fullScreen);

    /// Shows the frame. Offscreen, it waits until drawing has finished instead.
    void Present();
    /// The frame just drawn. Call before Present, which may discard it.
    Image ReadFrame() const;

private:
    void Open(const WindowOptions& options);
    void Close();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::unique_ptr<Device> m_device;
    bool m_offscreen = false;
};
