/*
 * Reads animation clips from JSON, samples their tracks and sends their timed events. Loading
 * rejects unknown fields and keys that go back in time with a ContentError, and sampling relies on
 * that order for its binary search. Playback is measured in laps, where 1 is one full length of
 * the clip: TimeAt turns laps into the seconds that Track::Sample takes, and SendEvents gets the
 * span of laps that a step has covered.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/scene/SceneObject.h"

namespace {

template <class Value>
using Keys = std::vector<AnimationClip::Key<Value>>;

Vector3 Between(Vector3 from, Vector3 to, float t) {
    return Lerp(from, to, t);
}

Quaternion Between(Quaternion from, Quaternion to, float t) {
    return Slerp(from, to, t);
}

// Holds the first value before the first key and the last value after the last. In between, `next`
// is strictly later than `previous`, so the two times never coincide in InverseLerp. Keys at 1 and
// 3 sampled at 1.5 blend by 0.25.
template <class Value>
Value SampleKeys(const Keys<Value>& keys, float time, Value fallback) {
    if (keys.empty())
        return fallback;
    const auto next = std::ranges::upper_bound(keys, time, {}, &AnimationClip::Key<Value>::time);
    if (next == keys.begin())
        return next->value;
    const auto previous = next - 1;
    if (next == keys.end())
        return previous->value;
    return Between(previous->value, next->value, InverseLerp(previous->time, next->time, time));
}

template <class Value>
Keys<Value> ReadKeys(const Json& json, Value (Json::*read)() const) {
    Keys<Value> keys;
    for (const Json& key : json.Items()) {
        if (key.Items().size() != 2)
            throw ContentError("a key is [time, value]");
        const float time = key.Items()[0].AsFloat();
        // Equal times are allowed and make a jump: at that moment SampleKeys takes the later of
        // the two keys.
        if (!keys.empty() && time < keys.back().time)
            throw ContentError("the keys are not in order of time");
        keys.push_back({time, (key.Items()[1].*read)()});
    }
    return keys;
}

/// False when `property` is not one that a track has.
bool ReadProperty(AnimationClip::Track& track, std::string_view property, const Json& keys) {
    if (property == "position")
        track.positions = ReadKeys(keys, &Json::AsVector3);
    else if (property == "rotation")
        track.rotations = ReadKeys(keys, &Json::AsRotation);
    else if (property == "scale")
        track.scales = ReadKeys(keys, &Json::AsVector3);
    else
        return false;
    return true;
}

AnimationClip::Track ReadTrack(const std::string& target, const Json& json) {
    AnimationClip::Track track;
    track.target = target;
    for (const auto& [property, keys] : json.Entries()) {
        if (!ReadProperty(track, property, keys))
            throw ContentError("a track has no \"" + property + "\"");
    }
    return track;
}

AnimationClip::Cue ReadEvent(const Json& json) {
    const Json::Array& parts = json.Items();
    if (parts.size() < 2)
        throw ContentError("an event is [time, method] or [time, method, text]");
    return {parts[0].AsFloat(), parts[1].AsString(), parts.size() > 2 ? parts[2].AsString() : ""};
}

template <class Value>
float EndOf(const Keys<Value>& keys) {
    return keys.empty() ? 0.0f : keys.back().time;
}

// Events do not count, so a clip that has only events needs a written length or ends up with the
// shortest one.
float LastKeyTime(const AnimationClip& clip) {
    float last = 0.0f;
    for (const AnimationClip::Track& track : clip.tracks)
        last = std::max({last, EndOf(track.positions), EndOf(track.rotations), EndOf(track.scales)});
    return last;
}

} // namespace

JointPose AnimationClip::Track::Sample(float time, const JointPose& fallback) const {
    return {SampleKeys(positions, time, fallback.position), SampleKeys(rotations, time, fallback.rotation),
            SampleKeys(scales, time, fallback.scale)};
}

AnimationClip AnimationClip::FromJson(const Json& json) {
    // Keeps the length above zero, because SendEvents divides by it.
    constexpr float kShortest = 0.001f;

    AnimationClip clip;
    Track own;
    bool movesItself = false;
    // Keys written directly in the clip are gathered in a track with an empty target, which
    // FindTrackTarget resolves to the root object itself.
    for (const auto& [field, value] : json.Entries()) {
        if (ReadProperty(own, field, value))
            movesItself = true;
        else if (field != "loop" && field != "length" && field != "tracks" && field != "events")
            throw ContentError("a clip has no \"" + field + "\"");
    }
    if (movesItself)
        clip.tracks.push_back(std::move(own));
    for (const Json::Member& track : json["tracks"].Entries())
        clip.tracks.push_back(AtPlace(track.first, [&] { return ReadTrack(track.first, track.second); }));
    for (const Json& event : json["events"].Items())
        clip.events.push_back(ReadEvent(event));

    clip.loop = json.Find("loop") && json["loop"].AsBool();
    clip.length = std::max(json.Find("length") ? json["length"].AsFloat() : LastKeyTime(clip), kShortest);
    return clip;
}

// For a clip of 4 seconds, 2.25 laps give second 1 when it loops; otherwise it stays at its end,
// second 4.
float AnimationClip::TimeAt(float laps) const {
    return (loop ? laps - std::floor(laps) : std::min(laps, 1.0f)) * length;
}

// The span includes fromLaps and excludes toLaps, so steps that follow on from each other send an
// event on their border once. A single call sends each event at most once, however many laps it
// covers.
void AnimationClip::SendEvents(float fromLaps, float toLaps, SceneObject& receiver) const {
    // A method that an event calls may destroy the receiver, so the handle is tested again before
    // each send.
    const Handle<SceneObject> target = &receiver;
    for (const Cue& event : events) {
        // For a loop, the due time moves to the first lap not before fromLaps. In a clip of 4
        // seconds an event at second 1 is due at 0.25; from lap 2.5 it moves by 3 to 3.25.
        float due = event.time / length;
        if (loop)
            due += std::max(0.0f, std::ceil(fromLaps - due));
        if (target && due >= fromLaps && due < toLaps)
            target->Send(event.method, event.text);
    }
}

std::shared_ptr<ClipSet> ClipSet::FromJson(const Json& json) {
    auto set = std::make_shared<ClipSet>();
    for (const Json::Member& entry : json.Entries()) {
        set->clips.push_back(AtPlace(entry.first, [&] { return AnimationClip::FromJson(entry.second); }));
        set->clips.back().name = entry.first;
    }
    return set;
}

// The result points into `clips` and holds only as long as that vector is unchanged. Of several
// clips with the same name, the first is found.
const AnimationClip* ClipSet::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? nullptr : &*found;
}

SceneObject* FindTrackTarget(SceneObject& root, std::string_view target) {
    return target.empty() ? &root : root.FindDescendant(target);
}

JointPose LocalPoseOf(const Transform& transform) {
    return {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
}
