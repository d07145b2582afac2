/*
 * Turns JSON content into a controller whose states, parameters, clips and channels refer to one
 * another by index. FromJson goes in order of need: clips, skeleton and parameters come first,
 * because the layer reader looks names up in them, and the channels are assigned last. A
 * transition may name a clip that is not yet a state, which then becomes one. An unknown clip,
 * parameter or comparison throws a ContentError.
 */
#include "engine/animation/AnimatorController.h"

#include <fmt/core.h>

#include "engine/core/Reflection.h"
#include "engine/core/Text.h"

namespace {

using Controller = AnimatorController;

template <class Value>
Value Choose(std::string_view word, std::initializer_list<std::pair<std::string_view, Value>> choices) {
    for (const auto& [name, value] : choices) {
        if (name == word)
            return value;
    }
    throw ContentError(fmt::format("\"{}\" means nothing here", word));
}

// Catches misspelt fields, which would otherwise silently fall back to their defaults.
void RejectOtherFields(const Json& json, std::initializer_list<std::string_view> known) {
    for (const auto& [field, value] : json.Entries()) {
        if (std::ranges::find(known, field) == known.end())
            throw ContentError(fmt::format("there is no field \"{}\"", field));
    }
}

float NumberOr(const Json& json, float fallback) {
    return json.IsNull() ? fallback : json.AsFloat();
}

// Reads one layer and is then spent: m_layer accumulates, so each layer gets a fresh reader. The
// controller is held by reference and must already have its clips, skeleton and parameters.
class LayerReader {
public:
    explicit LayerReader(const Controller& controller) : m_controller(controller) {}

    Controller::Layer Read(const Json& json) {
        RejectOtherFields(json, {"start", "states", "transitions", "weight", "mirror", "ikPass"});
        m_layer.weight = NumberOr(json["weight"], 0.0f);
        m_layer.mirror = json["mirror"] == Json(true);
        m_layer.ikPass = json["ikPass"] == Json(true);
        if ((m_layer.mirror || m_layer.ikPass) && !m_controller.skeleton)
            throw ContentError("mirroring and IK need a skeleton");
        // A mirror layer takes its pose from the layers below it, so it needs no states and no
        // start.
        if (m_layer.mirror)
            return m_layer;

        for (const Json::Member& state : json["states"].Entries())
            m_layer.states.push_back({state.first, AtPlace(state.first, [&] { return ReadMotion(state.second); })});
        // The listed states must be in place before the first StateNamed, which takes a name that
        // it cannot find for a clip's.
        m_layer.start = StateNamed(json.At("start").AsString());
        ReadTransitions(json["transitions"]);
        return m_layer;
    }

private:
    int ParameterNamed(std::string_view name) const {
        const int parameter = m_controller.FindParameter(name);
        if (parameter == Controller::kNone)
            throw ContentError(fmt::format("there is no parameter \"{}\"", name));
        return parameter;
    }

    // Finds a state or makes one from the clip of that name, and throws if there is no such clip
    // either. The index outlives the push_back, which may move the states, because it is a
    // distance; for a new state it equals the old size, which is where that state lands.
    int StateNamed(const std::string& name) {
        std::vector<Controller::State>& states = m_layer.states;
        const auto index = std::ranges::find(states, name, &Controller::State::name) - states.begin();
        if (index == std::ssize(states))
            states.push_back({name, ReadMotion(name)});
        return static_cast<int>(index);
    }

    Controller::Motion ReadMotion(const Json& json) const {
        if (!json.IsString())
            return ReadBlend(json);
        const AnimationClip* clip = m_controller.clipSet->Find(json.AsString());
        if (!clip)
            throw ContentError(fmt::format("there is no clip \"{}\"", json.AsString()));
        Controller::Motion motion;
        // The distance from the start of the vector is the clip's index, which also selects its
        // row in trackChannels.
        motion.clip = static_cast<int>(clip - m_controller.clipSet->clips.data());
        return motion;
    }

    // Points go back through ReadMotion, so a point may itself be a blend along another parameter.
    // Its place is set afterwards, since it lies on the outer blend's parameter.
    Controller::Motion ReadBlend(const Json& json) const {
        Controller::Motion blend;
        blend.parameter = ParameterNamed(json.At("by").AsString());
        for (const Json& point : json.At("blend").Items()) {
            if (point.Items().size() != 2)
                throw ContentError("a point of a blend is [place, motion]");
            blend.points.push_back(ReadMotion(point.Items()[1]));
            blend.points.back().place = point.Items()[0].AsFloat();
        }
        if (blend.points.empty())
            throw ContentError("a blend needs a point");
        std::ranges::stable_sort(blend.points, {}, &Controller::Motion::place);
        return blend;
    }

    void ReadTransitions(const Json& list) {
        for (const Json& entry : list.Items()) {
            if (entry.Find("each"))
                ReadRepeated(entry);
            else
                AtPlace(entry.Dump(), [&] { ReadTransition(entry); });
        }
    }

    // Works on text: the transitions are dumped, the placeholders replaced and the result parsed
    // again for each entry. With {"hop": 1}, "{name}_start" becomes "hop_start" and "Trick ==
    // {value}" becomes "Trick == 1". A nested "each" is expanded by the recursion, after the outer
    // names have gone in.
    void ReadRepeated(const Json& json) {
        const std::string pattern = json.At("transitions").Dump();
        if (json["each"].IsArray()) {
            for (const Json& name : json["each"].Items())
                ReadTransitions(Json::Parse(ReplaceAll(pattern, "{name}", name.AsString())));
            return;
        }
        for (const auto& [name, value] : json["each"].Entries())
            ReadTransitions(Json::Parse(ReplaceAll(ReplaceAll(pattern, "{name}", name), "{value}", value.Dump())));
    }

    void ReadTransition(const Json& json) {
        RejectOtherFields(json, {"from", "to", "when", "exitTime", "fade"});
        Controller::Transition transition;
        transition.to = StateNamed(json.At("to").AsString());
        transition.exitTime = NumberOr(json["exitTime"], transition.exitTime);
        transition.fade = NumberOr(json["fade"], transition.fade);
        for (const Json& condition : json["when"].Items())
            transition.conditions.push_back(ReadCondition(condition.AsString()));

        const Json& from = json.At("from");
        // Each source gets a transition of its own, in the order of the content, since the first
        // that holds is taken.
        for (const Json& source : from.IsArray() ? from.Items() : Json::Array{from}) {
            transition.from = source.AsString() == "any" ? Controller::kNone : StateNamed(source.AsString());
            m_layer.transitions.push_back(transition);
        }
    }

    // A bare name tests for anything but 0 and "!Name" for 0, which suits bools held as 1 or 0 and
    // triggers held as seconds left. "Speed > 2" splits into three words and becomes the index of
    // Speed, Greater and 2. Two words, or a third that is no number, throw.
    Controller::Condition ReadCondition(std::string_view text) const {
        using enum Controller::Comparison;
        const std::vector<std::string> words = Split(text, ' ');
        if (words.size() == 1 && text.starts_with('!'))
            return {ParameterNamed(text.substr(1)), Equal, 0.0f};
        if (words.size() == 1)
            return {ParameterNamed(text), NotEqual, 0.0f};

        const std::optional<float> value = words.size() == 3 ? ParseFloat(words[2]) : std::nullopt;
        if (!value)
            throw ContentError(fmt::format("\"{}\" is not a condition", text));
        const auto comparison =
            Choose<Controller::Comparison>(words[1], {{"==", Equal}, {"!=", NotEqual}, {"<", Less}, {">", Greater}});
        return {ParameterNamed(words[0]), comparison, *value};
    }

    const Controller& m_controller;
    Controller::Layer m_layer;
};

Controller::ParameterKind ReadParameterKind(const Json& json) {
    using enum Controller::ParameterKind;
    return Choose<Controller::ParameterKind>(json.AsString(),
                                             {{"float", Float}, {"int", Int}, {"bool", Bool}, {"trigger", Trigger}});
}

// Tracks of different clips that move the same object share a channel, whose flags gather what any
// of them has keys for.
int ChannelFor(std::vector<Controller::Channel>& channels, const AnimationClip::Track& track) {
    const auto index = std::ranges::find(channels, track.target, &Controller::Channel::target) - channels.begin();
    if (index == std::ssize(channels))
        channels.push_back({track.target});
    Controller::Channel& channel = channels[index];
    channel.moves |= !track.positions.empty();
    channel.turns |= !track.rotations.empty();
    channel.scales |= !track.scales.empty();
    return static_cast<int>(index);
}

void AssignChannels(Controller& controller) {
    // The joints go in before the clips' tracks so that a joint's index is also its channel;
    // MirrorPose and FindLimb count on that.
    if (controller.skeleton) {
        // Mirroring and IK move joints that no clip does, so all of them are written each frame.
        for (const Skeleton::Joint& joint : controller.skeleton->Joints())
            controller.channels.push_back({.target = joint.name, .moves = true, .turns = true});
    }
    for (const AnimationClip& clip : controller.clipSet->clips) {
        // One row for each clip and one entry for each track, in their order, as SampleLayer
        // indexes both alike.
        std::vector<int>& assigned = controller.trackChannels.emplace_back();
        for (const AnimationClip::Track& track : clip.tracks)
            assigned.push_back(ChannelFor(controller.channels, track));
    }
}

} // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& json) {
    RejectOtherFields(json, {"clips", "skeleton", "parameters", "layers"});
    auto controller = std::make_shared<AnimatorController>();
    controller->clipSet = Resources::Read<ClipSet>(json["clips"]);
    controller->skeleton = Resources::Read<Skeleton>(json["skeleton"]);
    // Animator takes an empty list of layers to mean that it is not prepared yet, so a controller
    // must have at least one.
    if (!controller->clipSet || json["layers"].Items().empty())
        throw ContentError("a controller needs clips and a layer");

    for (const auto& [name, kind] : json["parameters"].Entries())
        controller->parameters.push_back({name, ReadParameterKind(kind)});
    for (const Json& layer : json["layers"].Items())
        controller->layers.push_back(LayerReader(*controller).Read(layer));
    // Only the rest pose lies under the first layer, so it counts in full whatever weight the
    // content gives.
    controller->layers.front().weight = 1.0f;
    AssignChannels(*controller);
    return controller;
}

int AnimatorController::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found == parameters.end() ? kNone : static_cast<int>(found - parameters.begin());
}
