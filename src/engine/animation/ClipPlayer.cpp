/*
 * Plays one clip at a time, without a state machine. Play picks the clip, binds a target for each
 * track in the same order and poses the first moment at once. Advance then counts time in laps,
 * that is in lengths of the clip, poses the targets and sends the events it has passed.
 */
#include "engine/animation/ClipPlayer.h"

void ClipPlayer::Describe(TypeBuilder<ClipPlayer>& type) {
    type.Name("ClipPlayer").Base<AnimationSource>();
    type.Field("clips", &ClipPlayer::m_clips);
    type.Field("defaultClip", &ClipPlayer::m_defaultClip);
    type.Field("playOnActivate", &ClipPlayer::m_playOnActivate);
}

void ClipPlayer::OnActivate() {
    AnimationSource::OnActivate();
    if (m_playOnActivate)
        Play();
}

void ClipPlayer::OnDeactivate() {
    Stop();
}

void ClipPlayer::SetClips(std::shared_ptr<const ClipSet> clips) {
    // Stops first, since m_playing points into the set that is about to be let go.
    Stop();
    m_clips = std::move(clips);
}

std::span<const AnimationClip> ClipPlayer::Clips() const {
    return m_clips ? m_clips->clips : std::span<const AnimationClip>();
}

const AnimationClip* ClipPlayer::FindClip(std::string_view name) const {
    if (Clips().empty())
        return nullptr;
    // An empty name means the default clip, or the first one if no default is named.
    if (name.empty())
        name = m_defaultClip;
    return name.empty() ? &Clips().front() : m_clips->Find(name);
}

bool ClipPlayer::Play(std::string_view name) {
    const AnimationClip* clip = FindClip(name);
    if (!clip)
        return false;
    m_playing = clip;
    m_targets.clear();
    for (const AnimationClip::Track& track : clip->tracks)
        m_targets.push_back(FindTrackTarget(GetObject(), track.target));
    Rewind();
    return true;
}

void ClipPlayer::Rewind() {
    m_laps = 0.0f;
    if (m_playing)
        ApplyPose();
}

void ClipPlayer::Advance(float seconds) {
    if (!m_playing)
        return;
    // An event may call SetClips, and this copy keeps `clip` alive until SendEvents returns.
    const std::shared_ptr<const ClipSet> keptThroughEvents = m_clips;
    const AnimationClip& clip = *m_playing;
    const float before = m_laps;
    m_laps += seconds / clip.length;
    ApplyPose();
    if (!clip.loop && m_laps > 1.0f)
        Stop();
    clip.SendEvents(before, m_laps, GetObject());
}

void ClipPlayer::ApplyPose() {
    const float time = m_playing->TimeAt(m_laps);
    for (std::size_t index = 0; index < m_targets.size(); ++index) {
        if (!m_targets[index])
            continue;
        Transform& transform = m_targets[index]->GetTransform();
        // The target's present pose is the fallback, so whatever the track has no keys for keeps
        // its value.
        const JointPose pose = m_playing->tracks[index].Sample(time, LocalPoseOf(transform));
        transform.SetLocalPose(pose.position, pose.rotation);
        transform.SetLocalScale(pose.scale);
    }
}
