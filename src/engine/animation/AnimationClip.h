#pragma once

#include "engine/animation/JointPose.h"
#include "engine/core/Json.h"

class SceneObject;
class Transform;

/// Keyed transforms of an object and its descendants; keys are joined by straight lines. In content:
///
///     {
///       "loop": false, "length": 2,                    // the length defaults to the time of the last key
///       "position": [[0, [0, 0, 0]], [2, [0, 5, 0]]],  // of the object itself; likewise "rotation" and "scale"
///       "tracks": {"Arm": {"rotation": [[0, [0, 0, 0]], [1, [0, 90, 0]]]}},
///       "events": [[1.5, "OnWaved", "text"]]           // sent to the object; the text is optional
///     }
struct AnimationClip {
    template <class Value>
    struct Key {
        float time = 0.0f;
        Value value;
    };

    struct Track {
        std::string target; ///< the name of a descendant; empty for the object itself
        std::vector<Key<Vector3>> positions;
        std::vector<Key<Quaternion>> rotations;
        std::vector<Key<Vector3>> scales;

        /// What the track has no keys for is taken from `fallback`.
        JointPose Sample(float time, const JointPose& fallback) const;
    };

    struct Cue {
        float time = 0.0f;
        std::string method;
        std::string text;
    };

    static AnimationClip FromJson(const Json& json);

    /// The time within the clip after it has played `laps` times its length.
    float TimeAt(float laps) const;
    /// Sends the events that lie from `fromLaps` up to `toLaps`.
    void SendEvents(float fromLaps, float toLaps, SceneObject& receiver) const;

    std::string name;
    float length = 1.0f; ///< seconds, above 0
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Cue> events;
};

/// Named clips. In content: {"NAME": CLIP, ...}.
class ClipSet : public Asset {
public:
    static std::shared_ptr<ClipSet> FromJson(const Json& json);

    const AnimationClip* Find(std::string_view name) const;

    std::vector<AnimationClip> clips;
};

/// The object that a track's `target` names under `root`, or null.
SceneObject* FindTrackTarget(SceneObject& root, std::string_view target);
JointPose LocalPoseOf(const Transform& transform);
