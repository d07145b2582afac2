/*
 * Finds parts of the HUD's screen, and loads and plays its sounds. A missing part throws, while a
 * missing sound is only logged: LoadClip gives null and PlayClip passes over null, so callers need
 * no check between the two.
 */
#include "ingame/hud/HUDParts.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"

namespace TQ_SnowboardGame::UI::HUDParts {

SceneObject& Child(const SceneObject& screen, std::string_view path) {
    SceneObject* child = screen.Find(path);
    if (!child)
        throw ContentError(fmt::format("the HUD has no \"{}\"", path));
    return *child;
}

std::shared_ptr<AudioClip> LoadClip(std::string_view name) {
    std::shared_ptr<AudioClip> clip = Resources::Load<AudioClip>(fmt::format("Audio/Level_FX/{}", name));
    if (!clip)
        Log::Warning("Cannot find audio resource {}.", name);
    return clip;
}

AudioSource& AddAudioSource(SceneObject& object) {
    AudioSource& source = object.AddComponent<AudioSource>();
    source.SetBypassReverb(true);
    // Read once: a later change of the level is not followed here. Without a profile the source
    // keeps the volume it was created with.
    if (const SnowboardPlayerProfile* profile = SnowboardPlayerProfile::Current())
        source.SetVolume(SnowboardConst::SOUNDFX_FACTOR[profile->sfxLevel]);
    return source;
}

void PlayClip(AudioSource& source, const std::shared_ptr<AudioClip>& clip) {
    if (clip)
        source.Play(clip);
}

} // namespace TQ_SnowboardGame::UI::HUDParts
