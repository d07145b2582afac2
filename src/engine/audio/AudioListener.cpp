/*
 * Keeps AudioSystem's list of active listeners in order of activation, so the latest one is at the
 * back.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

void AudioListener::Describe(TypeBuilder<AudioListener>& type) {
    type.Name("Engine.AudioListener").Base<Component>();
}

void AudioListener::OnActivate() {
    Engine::Get<AudioSystem>().m_listeners.push_back(this);
}

void AudioListener::OnDeactivate() {
    std::erase(Engine::Get<AudioSystem>().m_listeners, this);
}
