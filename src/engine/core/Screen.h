#pragma once

#include "engine/core/Math.h"
#include "engine/core/Statics.h"

/// The surface that the game is shown on, in pixels from its bottom left corner. It has a size with or without a
/// window; the main loop keeps it up to date and honours the wishes.
class Screen {
public:
    static int Width() { return s_width; }
    static int Height() { return s_height; }
    static Vector2 Size() { return {s_width, s_height}; }
    static float Aspect() { return static_cast<float>(s_width) / static_cast<float>(s_height); }
    static void SetSize(int width, int height) {
        s_width = std::max(width, 1);
        s_height = std::max(height, 1);
    }

    static inline float dpi = 96.0f;
    static inline int targetFrameRate = 60; ///< 0 or less leaves the pace to the display
    static inline bool neverSleep = false;  ///< keeps the screen saver away

private:
    static inline int s_width = 1280;
    static inline int s_height = 720;
    static inline const bool s_restoredOnReset =
        Statics::RestoreOnReset(s_width, s_height, dpi, targetFrameRate, neverSleep);
};
