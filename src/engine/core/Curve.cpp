/*
 * Reads curves and gradients from JSON and evaluates them between their keys. Both find the keys
 * around a time by binary search, which is why FromJson rejects keys that are out of order. Before
 * the first key and after the last the end value holds.
 */
#include "engine/core/Curve.h"

#include "engine/core/Json.h"

namespace {

template <class Key>
void RequireOrder(const std::vector<Key>& keys) {
    // Equal times pass, and make a jump in value.
    if (!std::ranges::is_sorted(keys, {}, &Key::time))
        throw ContentError("the keys are not in order of time");
}

/// The keys on either side of `time`; the same key twice outside them.
template <class Key>
std::pair<const Key&, const Key&> Surrounding(const std::vector<Key>& keys, float time) {
    // Finds the first key later than `time`, so with keys at 0, 1 and 2 a time of 1 gives those at
    // 1 and 2. The keys must not be empty, and the result refers into them.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return {next == keys.begin() ? *next : *(next - 1), next == keys.end() ? keys.back() : *next};
}

} // namespace

Curve Curve::FromJson(const Json& json) {
    if (json.IsNumber())
        return Curve{{0.0f, json.AsFloat()}};

    Curve curve;
    for (const Json& key : json.Items()) {
        const bool hasSlopes = key.Items().size() == 4;
        // NAN marks a slope that was not given; Evaluate then keeps that end straight.
        const Vector4 numbers = hasSlopes ? key.AsVector4() : Vector4(key.AsVector2(), NAN, NAN);
        curve.m_keys.push_back({numbers.x, numbers.y, numbers.z, numbers.w});
    }
    RequireOrder(curve.m_keys);
    return curve;
}

float Curve::Evaluate(float time) const {
    if (m_keys.empty())
        return 0.0f;
    const auto [from, to] = Surrounding(m_keys, time);
    const float span = to.time - from.time;
    const float rise = to.value - from.value;
    const float t = InverseLerp(from.time, to.time, time);

    // A Hermite segment, written as the straight line plus what each slope bends it by.
    const float leaving = std::isnan(from.outSlope) ? 0.0f : from.outSlope * span - rise;
    const float arriving = std::isnan(to.inSlope) ? 0.0f : to.inSlope * span - rise;
    // The factor t * (1 - t) is 0 at both keys, so the curve meets their values whatever the
    // slopes. From value 0 to 1 with both slopes 0, t = 0.25 gives 0.25 + 0.1875 * (-0.75 + 0.25)
    // = 0.156, a slow start.
    return from.value + rise * t + t * (1.0f - t) * ((1.0f - t) * leaving - t * arriving);
}

Gradient Gradient::FromJson(const Json& json) {
    // A lone colour becomes a single key and so holds at all times.
    if (json.IsString())
        return Gradient{{0.0f, json.AsColor()}};

    Gradient gradient;
    for (const Json& key : json.Items()) {
        if (key.Items().size() != 2)
            throw ContentError("expected [time, colour]");
        gradient.m_keys.push_back({key.Items()[0].AsFloat(), key.Items()[1].AsColor()});
    }
    RequireOrder(gradient.m_keys);
    return gradient;
}

Color Gradient::Evaluate(float time) const {
    if (m_keys.empty())
        return kWhite;
    const auto [from, to] = Surrounding(m_keys, time);
    return Lerp(from.color, to.color, InverseLerp(from.time, to.time, time));
}
