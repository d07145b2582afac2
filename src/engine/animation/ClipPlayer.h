#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSource.h"

/// Plays one transform clip at a time on its object and that object's descendants. When a clip ends or is stopped, the
/// objects stay as it left them.
///
///     "ClipPlayer": {"clips": {"PopOn": {"scale": [[0, 0], [0.15, 1.2], [0.25, 1]]}}, "playOnActivate": true}
class ClipPlayer : public AnimationSource {
public:
    static void Describe(TypeBuilder<ClipPlayer>& type);

    void OnActivate() override;
    void OnDeactivate() override;
    void Advance(float seconds) override;

    void SetClips(std::shared_ptr<const ClipSet> clips);
    std::span<const AnimationClip> Clips() const;

    /// Starts the clip from its beginning and takes its first pose at once. Without a name it is the default clip: the
    /// one that "defaultClip" names, else the first. False when there is no such clip.
    bool Play(std::string_view name = {});
    void Stop() { m_playing = nullptr; }
    /// Takes a playing clip back to its beginning.
    void Rewind();
    bool IsPlaying() const { return m_playing != nullptr; }

private:
    const AnimationClip* FindClip(std::string_view name) const;
    void ApplyPose();

    std::shared_ptr<const ClipSet> m_clips;
    std::string m_defaultClip;
    bool m_playOnActivate = false;

    const AnimationClip* m_playing = nullptr;
    float m_laps = 0.0f;
    std::vector<Handle<SceneObject>> m_targets; ///< one for each track of the playing clip
};
