#pragma once

// What the components of the HUD share: finding the parts of its screen, and its sounds.

#include "engine/scene/Component.h"

class AudioClip;
class AudioSource;

namespace TQ_SnowboardGame::UI::HUDParts {

/// These two throw ContentError when the screen has nothing of the kind at that path.
SceneObject& Child(const SceneObject& screen, std::string_view path);

template <class T>
T& Part(const SceneObject& screen, std::string_view path) {
    T* part = Child(screen, path).GetComponent<T>();
    if (!part)
        throw ContentError(fmt::format("\"{}\" of the HUD is not of the kind expected", path));
    return *part;
}

/// Null, with a line in the log, when it is missing.
std::shared_ptr<AudioClip> LoadClip(std::string_view name);
/// A source at the player's effects volume.
AudioSource& AddAudioSource(SceneObject& object);
/// Cuts off what the source was playing. A missing clip does nothing.
void PlayClip(AudioSource& source, const std::shared_ptr<AudioClip>& clip);

} // namespace TQ_SnowboardGame::UI::HUDParts
