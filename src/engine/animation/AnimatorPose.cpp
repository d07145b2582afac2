/*
 * Builds the pose of a frame and puts it on the scene. BlendPose starts afresh from the rest pose
 * and lays the layers over it in order, each sampled from its clips or mirrored from the result so
 * far. WritePose copies the outcome to the bound objects, and RunIKPass then bends limbs on the
 * transforms themselves. As IK leaves m_pose alone, its corrections do not carry into the next
 * blend.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/TwoBoneIK.h"

void Animator::BlendPose() {
    std::ranges::transform(m_targets, m_pose.begin(), &Target::rest);
    for (std::size_t index = 0; index < m_layers.size(); ++index) {
        const Layer& layer = m_layers[index];
        if (layer.weight <= 0.0f)
            continue;
        if (m_controller->layers[index].mirror)
            MirrorPose();
        else
            SampleLayer(layer.playback);
        for (std::size_t channel = 0; channel < m_pose.size(); ++channel)
            m_pose[channel] = Lerp(m_pose[channel], m_layerPose[channel], layer.weight);
    }
}

void Animator::SampleLayer(const LayerPlayback& playback) {
    float weightSoFar = 0.0f;
    for (const PlayingClip& playing : playback.Clips()) {
        if (playing.weight <= 0.0f)
            continue;
        const AnimationClip& clip = *playing.clip;
        const std::vector<int>& channels = m_controller->trackChannels[&clip - m_controller->clipSet->clips.data()];
        const float time = clip.TimeAt(playing.laps);
        // Channels without a track keep the pose of the layers below, so a clip overrides only
        // what it has keys for.
        m_clipPose = m_pose;
        for (std::size_t track = 0; track < channels.size(); ++track)
            m_clipPose[channels[track]] = clip.tracks[track].Sample(time, m_pose[channels[track]]);

        // A running average: weights of 0.5, 0.3 and 0.2 give the factors 1, 0.375 and 0.2, which
        // leave positions mixed in just those shares. The first factor is 1 and so replaces what
        // an earlier layer left in m_layerPose.
        weightSoFar += playing.weight;
        for (std::size_t channel = 0; channel < m_pose.size(); ++channel)
            m_layerPose[channel] = Lerp(m_layerPose[channel], m_clipPose[channel], playing.weight / weightSoFar);
    }
}

void Animator::MirrorPose() {
    const Skeleton& skeleton = *m_controller->skeleton;
    // The copy covers the channels beyond the joints. Reading from m_pose keeps a joint from
    // seeing a partner that is already mirrored.
    m_layerPose = m_pose;
    for (int joint = 0; joint < std::ssize(skeleton.Joints()); ++joint)
        m_layerPose[joint] = skeleton.Mirrored(m_pose, joint);
}

void Animator::WritePose() const {
    for (std::size_t index = 0; index < m_targets.size(); ++index) {
        SceneObject* object = m_targets[index].object;
        if (!object)
            continue;
        const AnimatorController::Channel& channel = m_controller->channels[index];
        Transform& transform = object->GetTransform();
        // The flags leave alone what nothing animates, so other code may set it.
        if (channel.moves)
            transform.SetLocalPosition(m_pose[index].position);
        if (channel.turns)
            transform.SetLocalRotation(m_pose[index].rotation);
        if (channel.scales)
            transform.SetLocalScale(m_pose[index].scale);
    }
}

std::optional<Animator::Limb> Animator::FindLimb(int goal) const {
    const auto joints = m_controller->skeleton->Limb(static_cast<IKGoal>(goal));
    if (!joints || !std::ranges::all_of(*joints, [&](int joint) { return m_targets[joint].object.Get() != nullptr; }))
        return std::nullopt;
    const auto transformOf = [&](int place) -> Transform& {
        return m_targets[(*joints)[place]].object->GetTransform();
    };
    return Limb{transformOf(0), transformOf(1), transformOf(2)};
}

void Animator::RunIKPass(int layer) {
    for (int goal = 0; goal < kIKGoalCount; ++goal) {
        if (const std::optional<Limb> limb = FindLimb(goal))
            m_goals[goal] = {limb->end.Position(), limb->end.Rotation()};
    }

    GetObject().ForEachActiveComponent([layer](Component& component) { component.OnAnimatorIK(layer); });

    for (int index = 0; index < kIKGoalCount; ++index) {
        const GoalPose& goal = m_goals[index];
        // Looked up again, because the callbacks may have destroyed one of the objects.
        const std::optional<Limb> limb = FindLimb(index);
        if (!limb)
            continue;
        // Taken before ReachFor moves the joints, so that the blend below starts at the animated
        // rotation.
        const Quaternion animatedRotation = limb->end.Rotation();
        if (goal.positionWeight > 0.0f) {
            const Vector3 target = Lerp(limb->end.Position(), goal.position, goal.positionWeight);
            ReachFor(limb->upper, limb->middle, limb->end, target);
        }
        if (goal.rotationWeight > 0.0f)
            limb->end.SetRotation(Slerp(animatedRotation, goal.rotation, goal.rotationWeight));
    }
}
