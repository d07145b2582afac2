/*
 * Enters the zone in AudioSystem's list while it is active, and works out how strongly it is heard
 * at a given point.
 */
#include "engine/audio/AudioReverbZone.h"

#include "engine/audio/AudioSystem.h"

void AudioReverbZone::Describe(TypeBuilder<AudioReverbZone>& type) {
    type.Name("Engine.AudioReverbZone").Base<Component>();
    type.Field("minDistance", &AudioReverbZone::m_minDistance);
    type.Field("maxDistance", &AudioReverbZone::m_maxDistance);
}

void AudioReverbZone::OnActivate() {
    Engine::Get<AudioSystem>().m_zones.push_back(this);
}

void AudioReverbZone::OnDeactivate() {
    std::erase(Engine::Get<AudioSystem>().m_zones, this);
}

float AudioReverbZone::StrengthAt(Vector3 position) const {
    const float distance = Distance(position, GetTransform().Position());
    // With distances of 10 and 15, a listener 12 away gets (15 - 12) / (15 - 10) = 0.6.
    return distance <= m_minDistance ? 1.0f : InverseLerp(m_maxDistance, m_minDistance, distance);
}
