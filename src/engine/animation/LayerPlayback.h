#pragma once

#include "engine/animation/AnimatorController.h"

/// A clip that has a share in a layer's pose.
struct PlayingClip {
    const AnimationClip* clip = nullptr;
    float weight = 0.0f; ///< the weights of a layer add up to 1
    float laps = 0.0f;   ///< how many times its length it has played
    float previousLaps = 0.0f;
};

/// The running state machine of one layer. The controller must outlive it.
///
/// A state takes none of its own transitions until it has had more than half the weight for a frame. Whoever watches
/// the heaviest clip therefore sees each step of a chain of states, at any frame rate.
class LayerPlayback {
public:
    LayerPlayback(const AnimatorController& controller, const AnimatorController::Layer& layer);

    void Restart();
    /// Takes at most one transition, clearing the triggers that it uses, then moves the clips on.
    void Advance(float seconds, std::span<float> parameters);

    /// Those of older states first.
    std::span<const PlayingClip> Clips() const { return m_clips; }
    /// The state entered last.
    std::string_view StateName() const;

private:
    struct ActiveState {
        int state = 0;
        float laps = 0.0f;
        float fade = 1.0f; ///< its share against all the older states together
        float fadeSeconds = 0.0f;
    };

    bool CanTake(const AnimatorController::Transition& transition, std::span<const float> parameters) const;
    void Take(const AnimatorController::Transition& transition, std::span<float> parameters);
    void AdvanceFades(float seconds);
    void AdvanceState(ActiveState& active, float seconds, std::span<const float> parameters);
    void Collect(const AnimatorController::Motion& motion, float weight, std::span<const float> parameters);

    const AnimatorController* m_controller;
    const AnimatorController::Layer* m_layer;
    std::vector<ActiveState> m_active; ///< oldest first
    std::vector<PlayingClip> m_clips;
};
