#pragma once

#include "engine/animation/AnimationSource.h"
#include "engine/animation/LayerPlayback.h"

/// Runs an AnimatorController on its object and that object's descendants. Each activation looks the objects up afresh
/// and returns to the starting states, so a model can be swapped by switching the animator's object off and on.
class Animator : public AnimationSource {
public:
    /// A trigger that no transition has used by then lapses, so that it cannot fire long after its cause.
    static constexpr float kTriggerSeconds = 0.3f;

    static void Describe(TypeBuilder<Animator>& type);

    void OnCreate() override;
    void OnActivate() override;
    void Advance(float seconds) override;

    /// A name that the controller lacks is an error, logged the first time.
    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    void SetTrigger(std::string_view name) { SetFloat(name, kTriggerSeconds); }
    /// Of any kind; 0 for an unknown name.
    float Parameter(std::string_view name) const;

    /// 0 until the object has been active, and without a controller.
    int LayerCount() const { return static_cast<int>(m_layers.size()); }
    float LayerWeight(int layer) const { return m_layers.at(layer).weight; }
    void SetLayerWeight(int layer, float weight) { m_layers.at(layer).weight = Clamp01(weight); }
    /// As of the last advance.
    std::span<const PlayingClip> PlayingClips(int layer) const;
    std::string_view StateName(int layer) const { return m_layers.at(layer).playback.StateName(); }

    // For OnAnimatorIK. Goals are in world space; each pass starts them at the animated pose, with no weight.

    Vector3 IKPosition(IKGoal goal) const { return m_goals[static_cast<int>(goal)].position; }
    void SetIKPosition(IKGoal goal, Vector3 position) { Goal(goal).position = position; }
    void SetIKPositionWeight(IKGoal goal, float weight) { Goal(goal).positionWeight = weight; }
    void SetIKRotation(IKGoal goal, Quaternion rotation) { Goal(goal).rotation = rotation; }
    void SetIKRotationWeight(IKGoal goal, float weight) { Goal(goal).rotationWeight = weight; }

private:
    struct Layer {
        LayerPlayback playback;
        float weight = 0.0f;
    };

    struct Target {
        Handle<SceneObject> object;
        JointPose rest;
    };

    struct GoalPose {
        Vector3 position = kZero;
        Quaternion rotation = kIdentity;
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
    };

    struct Limb {
        Transform& upper;
        Transform& middle;
        Transform& end;
    };

    void Prepare();
    void BindTargets();
    void AgeTriggers(float seconds);
    void SendEvents();

    void BlendPose();
    void SampleLayer(const LayerPlayback& playback);
    void MirrorPose();
    void WritePose() const;

    GoalPose& Goal(IKGoal goal) { return m_goals[static_cast<int>(goal)]; }
    std::optional<Limb> FindLimb(int goal) const;
    void RunIKPass(int layer);

    std::shared_ptr<const AnimatorController> m_controller;

    std::vector<float> m_parameters; ///< a trigger holds the seconds that it has left
    std::vector<Layer> m_layers;
    std::vector<Target> m_targets; ///< by channel, as are the poses
    std::vector<JointPose> m_pose;
    std::vector<JointPose> m_layerPose;
    std::vector<JointPose> m_clipPose;
    std::array<GoalPose, kIKGoalCount> m_goals;
    bool m_reportedUnknownParameter = false;
};
