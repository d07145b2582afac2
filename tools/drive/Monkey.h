#pragma once

#include <map>
#include <string>

#include "engine/core/Random.h"

namespace TQ_SnowboardGame {
class SnowboardPlayerProfile;
}

/// Hands that do anything at all: taps, drags, keys, pads coming and going, lost focus, a resized window.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed);
    /// Lets go of everything, and gives the screen its size back.
    ~Monkey();

    /// Call before each frame. Throws ScriptError when the EXP falls below 0, or a scene seems to have no way out.
    /// A player that the age gate turns away, whose panel has no way out on purpose, starts again as a new one.
    void Update();
    /// Seconds spent in each scene.
    const std::map<std::string, float>& Visits() const { return m_visits; }
    /// How often the age gate turned the player away.
    int Refusals() const { return m_refusals; }

private:
    void CheckGame();
    void StartOverAfterRefusal(TQ_SnowboardGame::SnowboardPlayerProfile& profile);
    void Act();
    void TapControl();
    void MoveFinger();
    void PressKey();
    void UsePad();
    void ResizeWindow();
    Vector2 AnyPlace();

    Random m_random;
    Vector2 m_originalSize;
    std::string m_scene;
    float m_secondsInScene = 0.0f;
    std::map<std::string, float> m_visits;
    int m_refusals = 0;
};
