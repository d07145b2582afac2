#pragma once

#include <memory>

class AudioClip;
class SceneObject;

namespace TQ_SnowboardGame {

/// The sounds of a rider and a board. One whose resource is missing is logged and stays null.
struct RiderClips {
    using Clip = std::shared_ptr<AudioClip>;

    /// The voice suits the model that the pawn is dressed in.
    static RiderClips Load(const SceneObject& pawn);

    Clip SnowboardOnLoop;
    Clip SnowboardOnSwitch;
    Clip SnowboardBrake;
    Clip SnowboardInAir;
    Clip SnowboardInAirRotate;
    Clip SnowboardOnJump;
    Clip SnowboardLandSoft;
    Clip SnowboardLandHard;
    Clip SnowboardBeginSlide;
    Clip SnowboardSlide;
    Clip SnowboardEndSlide;
    Clip SnowboardCollisionTree;
    Clip SnowboardCollisionObject;
    Clip SnowboardJacketJumpHold;
    Clip SnowboardJacketJumpRelease;
    Clip SnowboardJacketJumpTurn;
    Clip SnowboardOnGrab;
    Clip SnowboardBailHard;
    Clip SnowboardBailSoft;
};

} // namespace TQ_SnowboardGame
