#pragma once

#include <optional>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Skeleton.h"

/// The state machines that an Animator runs. In content:
///
///     {
///       "clips": "Animation/Walker",            // a ClipSet, by path or in place
///       "skeleton": "Animation/Biped",          // optional; mirror layers and IK need it
///       "parameters": {"Speed": "float", "Trick": "int", "Falling": "bool", "Wave": "trigger"},
///       "layers": [
///         {
///           "start": "move", "ikPass": true,
///           "states": {"move": {"by": "Speed", "blend": [[0, "stand"], [2, "walk"], [6, "run"]]}},
///           "transitions": [
///             {"from": "any", "to": "fall", "when": ["Falling"], "fade": 0.2},
///             {"from": ["fall", "wave"], "to": "move", "when": ["!Falling"], "exitTime": 1},
///             {"each": {"hop": 1, "skip": 2}, "transitions": [     // or a plain list of names
///               {"from": "move", "to": "{name}_start", "when": ["Trick == {value}"]}
///             ]}
///           ]
///         },
///         {"mirror": true}
///       ]
///     }
///
/// Every clip is also a state of its own name. A point of a blend may be another blend, which gives a space of two or
/// more dimensions. A condition is "Name", "!Name", or a name compared with a number by ==, !=, < or >. The first
/// transition that holds is taken; "any" never leads from a state into itself. A later layer overrides the pose so far
/// by its weight; a mirror layer does so with the pose's own mirror image.
class AnimatorController : public Asset {
public:
    static constexpr int kNone = -1;

    enum class ParameterKind { Float, Int, Bool, Trigger };
    struct Parameter {
        std::string name;
        ParameterKind kind = ParameterKind::Float;
    };

    /// A clip, or a blend of motions along one parameter.
    struct Motion {
        int clip = kNone;
        int parameter = kNone;
        float place = 0.0f;         ///< on the parameter of the blend that this motion is a point of
        std::vector<Motion> points; ///< in order of place
    };

    enum class Comparison { Equal, NotEqual, Less, Greater };
    struct Condition {
        int parameter = kNone;
        Comparison comparison = Comparison::NotEqual;
        float value = 0.0f;
    };

    struct Transition {
        int from = kNone; ///< kNone for any state
        int to = kNone;
        std::vector<Condition> conditions;
        float exitTime = 0.0f; ///< how many times its length the state must have played
        float fade = 0.15f;    ///< seconds
    };

    struct State {
        std::string name;
        Motion motion;
    };

    struct Layer {
        std::vector<State> states;
        std::vector<Transition> transitions;
        int start = 0;
        float weight = 0.0f;
        bool mirror = false;
        bool ikPass = false;
    };

    /// An object that the clips move. The skeleton's joints come first, in its order.
    struct Channel {
        std::string target;
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };

    static std::shared_ptr<AnimatorController> FromJson(const Json& json);

    /// kNone for an unknown name.
    int FindParameter(std::string_view name) const;

    std::shared_ptr<const ClipSet> clipSet;
    std::shared_ptr<const Skeleton> skeleton;
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    std::vector<Channel> channels;
    std::vector<std::vector<int>> trackChannels; ///< by clip, then by track
};
