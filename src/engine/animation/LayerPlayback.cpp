/*
 * Turns one layer's state machine into a weighted list of clips for each frame. Advance first lets
 * the newest state take a transition, then moves the fades on, and last rebuilds m_clips from the
 * remaining states, oldest first. That order matters: a state entered this frame already fades and
 * plays in it, and each state scales down the weights of those before it. A mirror layer holds no
 * state, so its clip list and state name stay empty.
 */
#include "engine/animation/LayerPlayback.h"

namespace {

constexpr std::size_t kMostActiveStates = 4;
constexpr float kLeastWeight = 0.001f;

bool Holds(const AnimatorController::Condition& condition, std::span<const float> parameters) {
    const float value = parameters[condition.parameter];
    switch (condition.comparison) {
    case AnimatorController::Comparison::Equal: return value == condition.value;
    case AnimatorController::Comparison::NotEqual: return value != condition.value;
    case AnimatorController::Comparison::Less: return value < condition.value;
    case AnimatorController::Comparison::Greater: return value > condition.value;
    }
    return false;
}

} // namespace

LayerPlayback::LayerPlayback(const AnimatorController& controller, const AnimatorController::Layer& layer)
    : m_controller(&controller), m_layer(&layer) {
    m_active.reserve(kMostActiveStates);
    m_clips.reserve(layer.mirror ? 0 : controller.clipSet->clips.size());
    Restart();
}

void LayerPlayback::Restart() {
    m_active.clear();
    m_clips.clear();
    if (!m_layer->mirror)
        m_active.push_back({m_layer->start});
}

std::string_view LayerPlayback::StateName() const {
    return m_active.empty() ? std::string_view() : m_layer->states[m_active.back().state].name;
}

void LayerPlayback::Advance(float seconds, std::span<float> parameters) {
    if (m_active.empty())
        return;
    const auto due = std::ranges::find_if(m_layer->transitions,
                                          [&](const auto& transition) { return CanTake(transition, parameters); });
    if (due != m_layer->transitions.end())
        Take(*due, parameters);

    AdvanceFades(seconds);
    m_clips.clear();
    for (ActiveState& active : m_active)
        AdvanceState(active, seconds, parameters);
}

// Only the newest state is asked. A transition without a `from` may interrupt a fade but never
// re-enters the current state; the others wait until the fade is past half. `laps` still has last
// frame's value and counts on past 1, so an exit time of 2 waits for two full plays.
bool LayerPlayback::CanTake(const AnimatorController::Transition& transition, std::span<const float> parameters) const {
    const ActiveState& current = m_active.back();
    const bool leadsFromHere = transition.from == AnimatorController::kNone
                                   ? transition.to != current.state
                                   : transition.from == current.state && current.fade > 0.5f;
    return leadsFromHere && current.laps >= transition.exitTime &&
           std::ranges::all_of(transition.conditions, [&](const auto& test) { return Holds(test, parameters); });
}

void LayerPlayback::Take(const AnimatorController::Transition& transition, std::span<float> parameters) {
    for (const AnimatorController::Condition& condition : transition.conditions) {
        if (m_controller->parameters[condition.parameter].kind == AnimatorController::ParameterKind::Trigger)
            parameters[condition.parameter] = 0.0f;
    }
    // The oldest state makes room. The next one then has nothing beneath it to fade against, so it
    // must count as fully shown, or the weights would add up to less than 1.
    if (m_active.size() == kMostActiveStates) {
        m_active.erase(m_active.begin());
        m_active.front().fade = 1.0f;
    }
    m_active.push_back({.state = transition.to, .fade = 0.0f, .fadeSeconds = transition.fade});
}

void LayerPlayback::AdvanceFades(float seconds) {
    // Finds the newest state that has faded in fully. Those before it would get weight 0 and are
    // dropped: of the fades 1, 1 and 0.4 the first goes.
    std::size_t hidden = 0;
    for (std::size_t index = 0; index < m_active.size(); ++index) {
        ActiveState& active = m_active[index];
        active.fade = active.fadeSeconds > 0.0f ? std::min(1.0f, active.fade + seconds / active.fadeSeconds) : 1.0f;
        if (active.fade == 1.0f)
            hidden = index;
    }
    m_active.erase(m_active.begin(), m_active.begin() + hidden);
}

void LayerPlayback::AdvanceState(ActiveState& active, float seconds, std::span<const float> parameters) {
    const std::size_t olderCount = m_clips.size();
    Collect(m_layer->states[active.state].motion, 1.0f, parameters);
    // The spans are taken after Collect, because its push_back may move the vector's storage.
    const std::span<PlayingClip> older = std::span(m_clips).first(olderCount);
    const std::span<PlayingClip> own = std::span(m_clips).subspan(olderCount);

    // The clips of a blend keep in step, at the pace of their mean length.
    float length = 0.0f;
    for (const PlayingClip& playing : own)
        length += playing.clip->length * playing.weight;
    // Clips of 1 s and 2 s with weights 0.25 and 0.75 have a mean length of 1.75 s, so 0.35 s
    // moves both on by 0.2 laps.
    const float previousLaps = active.laps;
    active.laps += seconds / length;

    // The older clips share what this state leaves over, which keeps the total at 1: states with
    // fades 1, 0.5 and 0.5 end up with 0.25, 0.25 and 0.5.
    const float share = SmoothStep(0.0f, 1.0f, active.fade);
    for (PlayingClip& playing : older)
        playing.weight *= 1.0f - share;
    for (PlayingClip& playing : own)
        playing = {playing.clip, playing.weight * share, active.laps, previousLaps};
}

void LayerPlayback::Collect(const AnimatorController::Motion& motion, float weight, std::span<const float> parameters) {
    if (motion.clip != AnimatorController::kNone) {
        m_clips.push_back({&m_controller->clipSet->clips[motion.clip], weight});
        return;
    }
    const float value = parameters[motion.parameter];
    // The search needs `points` in order of place. With places 0, 2 and 6, a value of 3 gives t =
    // 0.25, so the point at 2 gets 0.75 of the weight and the one at 6 gets 0.25.
    const auto above = std::ranges::upper_bound(motion.points, value, {}, &AnimatorController::Motion::place);
    const AnimatorController::Motion& low = above == motion.points.begin() ? *above : *(above - 1);
    const AnimatorController::Motion& high = above == motion.points.end() ? low : *above;

    const float t = InverseLerp(low.place, high.place, value);
    // A point with next to no share is left out and its neighbour takes the whole weight, so the
    // sum is unchanged.
    if (t < kLeastWeight || t > 1.0f - kLeastWeight) {
        Collect(t < 0.5f ? low : high, weight, parameters);
        return;
    }
    Collect(low, weight * (1.0f - t), parameters);
    Collect(high, weight * t, parameters);
}
