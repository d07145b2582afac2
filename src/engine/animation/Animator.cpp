/*
 * Drives a controller's state machines over a hierarchy of objects. A frame runs in a fixed order:
 * the layers advance on the parameters, the triggers age, the blended pose is written to the
 * transforms, IK passes correct it there, and events go out last, so that their receivers see the
 * finished pose. Parameters, layers and pose buffers are sized once from the controller, whereas
 * targets are looked up at each activation.
 */
#include "engine/animation/Animator.h"

#include <utility>

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Name("Animator").Base<AnimationSource>();
    type.Field("controller", &Animator::m_controller);
}

void Animator::OnCreate() {
    Prepare();
}

void Animator::OnActivate() {
    AnimationSource::OnActivate();
    BindTargets();
    for (Layer& layer : m_layers)
        layer.playback.Restart();
}

void Animator::Prepare() {
    // Filled layers mark the work as done and turn later calls into no-ops, which lets SetFloat
    // call this on every use and store values even before OnCreate.
    if (!m_controller || !m_layers.empty())
        return;
    m_parameters.resize(m_controller->parameters.size());
    for (const AnimatorController::Layer& layer : m_controller->layers)
        m_layers.push_back({LayerPlayback(*m_controller, layer), layer.weight});

    const std::size_t channelCount = m_controller->channels.size();
    m_targets.resize(channelCount);
    m_pose.resize(channelCount);
    m_layerPose.resize(channelCount);
    m_clipPose.resize(channelCount);
}

// A name that finds no object leaves the earlier binding as it was.
void Animator::BindTargets() {
    for (std::size_t channel = 0; channel < m_targets.size(); ++channel) {
        SceneObject* object = FindTrackTarget(GetObject(), m_controller->channels[channel].target);
        // One that was bound before is no longer at rest.
        if (object && object != m_targets[channel].object)
            m_targets[channel] = {object, LocalPoseOf(object->GetTransform())};
    }
}

void Animator::SetFloat(std::string_view name, float value) {
    if (!m_controller)
        return;
    Prepare();
    const int parameter = m_controller->FindParameter(name);
    if (parameter != AnimatorController::kNone)
        m_parameters[parameter] = std::isnan(value) ? 0.0f : value;
    else if (!std::exchange(m_reportedUnknownParameter, true))
        Log::Error("The animator of {} has no parameter \"{}\".", GetObject().Path(), name);
}

float Animator::Parameter(std::string_view name) const {
    // Prepare adds layers only when there is a controller, so this check also covers the null
    // pointer.
    const int parameter = m_layers.empty() ? AnimatorController::kNone : m_controller->FindParameter(name);
    return parameter == AnimatorController::kNone ? 0.0f : m_parameters[parameter];
}

std::span<const PlayingClip> Animator::PlayingClips(int layer) const {
    return layer < LayerCount() ? m_layers[layer].playback.Clips() : std::span<const PlayingClip>();
}

void Animator::Advance(float seconds) {
    if (m_layers.empty())
        return;
    for (Layer& layer : m_layers)
        layer.playback.Advance(seconds, m_parameters);
    // Ageing follows the layers, so in a frame of 0.5 s a trigger just set is still seen at 0.3
    // before it drops to 0.
    AgeTriggers(seconds);

    BlendPose();
    WritePose();
    // IK callbacks may destroy this animator, hence the check before each pass. A pass runs
    // whatever the layer's weight is.
    for (int layer = 0; layer < LayerCount() && IsAlive(); ++layer) {
        if (m_controller->layers[layer].ikPass)
            RunIKPass(layer);
    }
    SendEvents();
}

void Animator::AgeTriggers(float seconds) {
    for (std::size_t index = 0; index < m_parameters.size(); ++index) {
        if (m_controller->parameters[index].kind == AnimatorController::ParameterKind::Trigger)
            m_parameters[index] = std::max(0.0f, m_parameters[index] - seconds);
    }
}

void Animator::SendEvents() {
    for (int layer = 0; layer < LayerCount(); ++layer) {
        // By index and by copy, since a receiver may restart or destroy this animator.
        for (std::size_t index = 0; IsAlive() && index < PlayingClips(layer).size(); ++index) {
            const PlayingClip playing = PlayingClips(layer)[index];
            playing.clip->SendEvents(playing.previousLaps, playing.laps, GetObject());
        }
    }
}
