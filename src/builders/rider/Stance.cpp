/*
 * Reads stances from JSON and samples a course of timed keys. A sample finds the two keys around
 * the time, takes a rate at each from its neighbours, and runs a Hermite curve between them. Keys
 * must be in order of time and no two may share one, since rates divide by the gap.
 */
#include "builders/rider/Stance.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "engine/core/Json.h"

namespace {

// In the order of Stance::Control: a name's place here is its index in `controls`.
constexpr std::array<std::string_view, Stance::kControlCount> kControlNames{
    "body", "bodyTurn",  "board",    "boardTurn",  "edge",      "feet",      "hips",     "hipsTurn", "spine",
    "look", "frontHand", "rearHand", "frontElbow", "rearElbow", "frontKnee", "rearKnee", "grip",     "hold"};

Vector3 RateBetween(const StanceKey& from, const StanceKey& to, int control) {
    return (to.stance.controls[control] - from.stance.controls[control]) / (to.time - from.time);
}

/// The harmonic mean of the rates on both sides, and none where the course turns back.
Vector3 RateAt(std::span<const StanceKey> keys, std::size_t key, int control) {
    if (key == 0 || key + 1 == keys.size())
        return kZero;
    const Vector3 before = RateBetween(keys[key - 1], keys[key], control);
    const Vector3 after = RateBetween(keys[key], keys[key + 1], control);
    Vector3 rate = kZero;
    for (int axis = 0; axis < 3; ++axis) {
        // Rates of 1 and 3 give 1.5; staying below twice the smaller rate keeps the curve from
        // passing a key.
        if (before[axis] * after[axis] > 0.0f)
            rate[axis] = 2.0f * before[axis] * after[axis] / (before[axis] + after[axis]);
    }
    return rate;
}

} // namespace

Stance Stance::FromJson(const Json& json) {
    // Controls that the JSON leaves out stay zero.
    Stance stance;
    for (const auto& [name, value] : json.Entries()) {
        const auto control = std::ranges::find(kControlNames, name);
        if (control == kControlNames.end())
            throw ContentError("a stance has no \"" + name + "\"");
        stance.controls[control - kControlNames.begin()] = value.AsVector3();
    }
    return stance;
}

void Stance::Add(const Stance& other, float weight) {
    for (int control = 0; control < kControlCount; ++control)
        controls[control] += other.controls[control] * weight;
}

Stance SampleStance(std::span<const StanceKey> keys, float time) {
    // The first key later than `time`, so `span` below is above zero. `keys` must not be empty.
    const std::size_t next = std::ranges::upper_bound(keys, time, {}, &StanceKey::time) - keys.begin();
    if (next == 0 || next == keys.size())
        return next == 0 ? keys.front().stance : keys.back().stance;

    const StanceKey& from = keys[next - 1];
    const StanceKey& to = keys[next];
    const float span = to.time - from.time;
    Stance stance;
    for (int control = 0; control < Stance::kControlCount; ++control) {
        // The curve runs over 0..1, so rates per second are multiplied by the span.
        stance.controls[control] =
            glm::hermite(from.stance.controls[control], RateAt(keys, next - 1, control) * span,
                         to.stance.controls[control], RateAt(keys, next, control) * span, (time - from.time) / span);
    }
    return stance;
}
