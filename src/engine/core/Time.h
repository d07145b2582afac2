#pragma once

#include <optional>

/// The clocks of the frame loop, in seconds. They move only when the engine runs a frame, by the amount that it is
/// given, so a test or a script decides how time passes.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;
    /// A longer frame counts as this long on the scaled clock, so that a stall does not flood the physics.
    static constexpr float kMaxDelta = 1.0f / 3.0f;

    /// Scaled. During a physics step these are the step's length and time.
    static float Delta() { return s_now.inPhysicsStep ? kPhysicsStep : s_now.delta; }
    static float Now() { return static_cast<float>(s_now.inPhysicsStep ? s_now.physics : s_now.scaled); }
    static float SinceLevelLoad() { return Now() - static_cast<float>(s_now.levelLoad); }
    static float PhysicsNow() { return static_cast<float>(s_now.physics); }
    /// How far the frame is between the last physics step and the next, 0..1.
    static float PhysicsBlend();
    static bool InPhysicsStep() { return s_now.inPhysicsStep; }

    /// These go on while the game is paused.
    static float UnscaledDelta() { return s_now.unscaledDelta; }
    static float Unscaled() { return static_cast<float>(s_now.unscaled); }

    static float Scale() { return s_now.scale; }
    static void SetScale(float scale);
    static int FrameCount() { return s_now.frame; }

    /// The real date, as seconds since 1970 UTC.
    static double Utc();
    /// From here on the date is this one plus the unscaled time that passes, whatever the system's clock says.
    static void SetUtc(double seconds);

private:
    friend class Engine;
    friend class World;

    struct Clocks {
        double scaled = 0.0;
        double unscaled = 0.0;
        double physics = 0.0;
        double levelLoad = 0.0;
        std::optional<double> utcAtStart; ///< empty while the system's clock is used
        float delta = 0.0f;
        float unscaledDelta = 0.0f;
        float scale = 1.0f;
        int frame = 0;
        bool inPhysicsStep = false;
    };

    static Clocks s_now;
};
