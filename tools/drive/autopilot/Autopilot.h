#pragma once

#include "drive/autopilot/Route.h"
#include "drive/autopilot/Style.h"
#include "engine/input/Input.h"
#include "riding/SnowboardPawn.h"

/// Rides the local player's pawn down any course. It may look at the whole scene, but it acts only through a pad.
class Autopilot {
public:
    explicit Autopilot(Style style = Style::Parse({})) : m_style(std::move(style)) {}
    ~Autopilot();

    /// Before each frame.
    void Update();

private:
    using Pawn = TQ_SnowboardGame::SnowboardPawn;

    struct Pad {
        Vector2 stick;
        bool jump = false;
        bool grind = false;
        std::optional<PadButton> grab;
    };

    struct Air {
        Style::Trick trick; ///< what is left of it
        float takeOffHeight = 0.0f;
        float degreesTurned = 0.0f; ///< of the flips, and then of the spin
        bool wasGrabbing = false;
    };

    static void Feed(const Pad& pad);

    Pad Decide(const Pawn& rider);
    Pad RidePiste(const Pawn& rider, CoursePlace place) const;
    Pad RidePipe(const Pawn& rider, CoursePlace place, const Route::Feature& pipe);
    Pad HuntLetter(const Pawn& rider, CoursePlace place) const;
    Pad Fly(const Pawn& rider, CoursePlace place);
    Vector2 Turn(const Pawn& rider);
    std::optional<PadButton> Grab(const Pawn& rider);
    Pad MountRail(const Pawn& rider) const;
    Pad Balance(const Pawn& rider);
    Style::Trick ChooseTrick(const Pawn& rider, float airTime);
    bool IsAtRail(CoursePlace place) const;

    Style m_style;
    Handle<RidingLine> m_line;
    std::optional<Route> m_route;
    std::optional<Air> m_air;
    std::size_t m_nextTrick = 0;
    std::size_t m_slidesDone = 0;
    bool m_wasSliding = false;
    float m_pipeSide = 1.0f; ///< the wall being ridden towards; 1 is the right one
    float m_lastBalance = 0.0f;
};
