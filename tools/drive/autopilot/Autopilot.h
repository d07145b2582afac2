#pragma once

#include "drive/autopilot/Route.h"
#include "engine/input/Input.h"
#include "riding/SnowboardPawn.h"

/// Rides the local player's pawn down any course. It may look at the whole scene, but it acts only through a pad.
class Autopilot {
public:
    /// One entry of the repertoire.
    struct Trick {
        float airNeeded = 0.0f; ///< s
        Vector2 stick;          ///< held until the rotation is nearly made
        float degrees = 0.0f;
        std::optional<PadButton> grab;
    };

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
        Trick trick;
        float takeOffHeight = 0.0f;
        float degreesTurned = 0.0f;
    };

    static void Feed(const Pad& pad);

    Pad Decide(const Pawn& rider);
    Pad RidePiste(const Pawn& rider, CoursePlace place) const;
    Pad RidePipe(const Pawn& rider, CoursePlace place, const Route::Feature& pipe);
    Pad Fly(const Pawn& rider, CoursePlace place);
    Pad Balance(const Pawn& rider);
    Trick ChooseTrick(float airTime);
    bool IsAtRail(CoursePlace place) const;

    Handle<RidingLine> m_line;
    std::optional<Route> m_route;
    std::optional<Air> m_air;
    std::size_t m_nextTrick = 0;
    float m_pipeSide = 1.0f; ///< the wall being ridden towards; 1 is the right one
    float m_lastBalance = 0.0f;
};
