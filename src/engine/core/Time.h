#pragma once

#include <optional>
#include <string>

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

    /// The date that the device's clock shows, as seconds since 1970 UTC. The player may have set it wrong.
    static double Utc();
    /// The seconds since the machine started, sleep included. No setting of the device's clock moves them.
    static double SinceBoot();
    /// Tells one start of the machine from another; empty where the system does not say.
    static std::string BootId();

    /// These fake the machine, for tests and scripts, from here on and across engines. Real time is now `seconds`
    /// since 1970 UTC and goes on with the unscaled time that passes, and the device's clock tells it. Since real time
    /// never goes back, a time before the one faked last starts the machine again at that time.
    static void SetUtc(double seconds);
    /// The device's clock shows real time plus this, as if the player had set it so; it keeps that setting when the
    /// machine starts again, until SetUtc.
    static void SetClockError(double seconds);
    /// The machine starts again now.
    static void Reboot();

private:
    friend class Engine;
    friend class World;

    struct Clocks {
        double scaled = 0.0;
        double unscaled = 0.0;
        double physics = 0.0;
        double levelLoad = 0.0;
        float delta = 0.0f;
        float unscaledDelta = 0.0f;
        float scale = 1.0f;
        int frame = 0;
        bool inPhysicsStep = false;
    };

    /// A machine that a test or a script makes up.
    struct FakeMachine {
        double real = 0.0;
        double clockError = 0.0;
        double bootedAt = 0.0;
        int boot = 1;
    };

    static FakeMachine& Faked();

    static Clocks s_now;
    static std::optional<FakeMachine> s_fake; ///< empty while the system's clocks are read
    static const bool s_restoredOnReset;
};
