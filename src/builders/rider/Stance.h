#pragma once

#include <array>
#include <span>

#include "engine/core/Math.h"

class Json;

/// A rider's posture, in the terms an animator thinks in. Every control is a vector, and stances add up control by
/// control, so "ride toeside" is the riding stance with the toe-side lean laid over it.
///
/// The rider faces +z with the left foot in front, at -x; y is 0 on the deck. Turns are Euler angles: x bows forward,
/// y turns towards the tail, z leans towards the nose.
struct Stance {
    enum Control {
        kBody,     ///< moves rider and board together
        kBodyTurn, ///< turns them together, about the waist
        kBoard,
        kBoardTurn,
        kEdge, ///< tilts the board under the ankles, so that it survives the planting of the feet
        kFeet, ///< where the rear foot is on the board; the front foot is opposite
        kHips,
        kHipsTurn,
        kSpine,
        kLook,      ///< the head's turn from straight ahead, whatever the torso does
        kFrontHand, ///< from the shoulder; it swings round with the torso but does not bow with it
        kRearHand,
        kFrontElbow, ///< the directions that the joints point in
        kRearElbow,
        kFrontKnee,
        kRearKnee,
        kGrip, ///< the point of the board that is grabbed
        kHold, ///< how far the front hand (x) and the rear hand (y) have gone to the grip, 0..1
        kControlCount
    };

    /// {"hips": [0, 0.8, 0], ...}, with the controls named as above.
    static Stance FromJson(const Json& json);

    Vector3 operator[](Control control) const { return controls[control]; }
    void Add(const Stance& other, float weight);

    std::array<Vector3, kControlCount> controls{};
};

struct StanceKey {
    float time = 0.0f;
    Stance stance;
};

/// A smooth course through the keys that never overshoots one, and is at rest at both ends.
Stance SampleStance(std::span<const StanceKey> keys, float time);
