#include "engine/input/X11Keymap.h"

#include <SDL.h>

#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace {

/// Xlib, loaded as SDL loads it, so that the game needs no library of its own for it. Its types stand as C's here.
class Xlib {
public:
    static const Xlib& Get() {
        static const Xlib lib;
        return lib;
    }

    bool IsOpen() const { return m_display != nullptr; }

    /// One bit for each key code, as the server holds them.
    std::array<char, 32> Keymap() const {
        std::array<char, 32> keys{};
        m_queryKeymap(m_display, keys.data());
        return keys;
    }

    /// The name of what the key types with no modifier, as "Return" or "a"; null for none.
    const char* NameOf(int keycode) const {
        const unsigned long keysym = m_keycodeToKeysym(m_display, static_cast<unsigned char>(keycode), 0);
        return keysym == 0 ? nullptr : m_keysymToString(keysym);
    }

private:
    Xlib() {
        void* lib = SDL_LoadObject("libX11.so.6");
        if (!lib)
            return;
        const auto load = [lib]<typename F>(F& function, const char* name) {
            function = reinterpret_cast<F>(SDL_LoadFunction(lib, name));
            return function != nullptr;
        };
        void* (*openDisplay)(const char*) = nullptr;
        if (load(openDisplay, "XOpenDisplay") && load(m_queryKeymap, "XQueryKeymap") &&
            load(m_keycodeToKeysym, "XKeycodeToKeysym") && load(m_keysymToString, "XKeysymToString"))
            m_display = openDisplay(nullptr);
    }

    void* m_display = nullptr;
    int (*m_queryKeymap)(void*, char*) = nullptr;
    unsigned long (*m_keycodeToKeysym)(void*, unsigned char, int) = nullptr;
    char* (*m_keysymToString)(unsigned long) = nullptr;
};

/// SDL's name for a key where X's differs by more than case.
std::string_view SdlName(std::string_view x11) {
    constexpr std::pair<std::string_view, std::string_view> kRenamed[] = {
        {"KP_Enter", "Keypad Enter"}, {"Prior", "PageUp"},         {"Next", "PageDown"},
        {"Control_L", "Left Ctrl"},   {"Control_R", "Right Ctrl"}, {"grave", "`"},
    };
    for (const auto& [x, sdl] : kRenamed) {
        if (x == x11)
            return sdl;
    }
    return x11;
}

} // namespace

std::vector<Key> X11KeysDown() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0 || !Xlib::Get().IsOpen())
        return {};
    const Xlib& x = Xlib::Get();
    const std::array<char, 32> keymap = x.Keymap();
    std::vector<Key> down;
    for (int keycode = 8; keycode < 256; ++keycode) {
        if ((keymap[keycode / 8] & (1 << (keycode % 8))) == 0)
            continue;
        const char* name = x.NameOf(keycode);
        const SDL_Keycode key = name ? SDL_GetKeyFromName(std::string(SdlName(name)).c_str()) : SDLK_UNKNOWN;
        if (const SDL_Scancode code = SDL_GetScancodeFromKey(key); code != SDL_SCANCODE_UNKNOWN)
            down.push_back(static_cast<Key>(code));
    }
    return down;
}
