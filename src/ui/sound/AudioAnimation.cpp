/*
 * Scales and turns objects to the music. Each tick reads the spectrum, sums it into bands, then
 * animates each object from the sum of its band.
 */
#include "ui/sound/AudioAnimation.h"

#include <numeric>

#include "engine/audio/AudioSource.h"

namespace TQ_SnowboardGame::UI {

void AudioAnimation::Describe(TypeBuilder<AudioAnimation>& type) {
    type.Name("TQ_SnowboardGame.UI.AudioAnimation").Base<Component>();
}

void AudioAnimation::AddObject(const AudioAnimationObject& obj) {
    // The at() call throws for a band outside 0 to 31, before the object is stored.
    float& limit = m_spectrumLimits.at(static_cast<std::size_t>(obj.m_spectrum));
    limit = std::max(limit, obj.m_spectrumCap);
    m_arObjects.push_back(obj);
}

void AudioAnimation::Tick() {
    if (!RefAudio)
        return;
    RefAudio->ReadSpectrum(m_spectrum);
    constexpr int kBandWidth = c_nbSamples / c_nbSlipts;
    for (int band = 0; band < c_nbSlipts; ++band) {
        const auto first = m_spectrum.begin() + band * kBandWidth;
        // A band whose limit is still zero is not summed. Each band covers 1024 / 32 = 32 samples.
        if (m_spectrumLimits[band] != 0.0f)
            m_spectrumSum[band] = std::accumulate(first, first + kBandWidth, 0.0f);
    }
    for (const AudioAnimationObject& obj : m_arObjects) {
        if (obj.m_transform)
            Animate(obj);
    }
}

void AudioAnimation::Animate(const AudioAnimationObject& obj) const {
    constexpr float kMostSwell = 0.5f;
    Transform& transform = obj.m_transform->GetTransform();
    const float loudness = m_spectrumSum[obj.m_spectrum];
    Vector3 target = kOne;
    if (loudness > obj.m_spectrumCap) {
        // With a cap of 1.0, a loudness of 1.2 gives 1.2 times the scale factor, and 1.5 or more
        // gives 1.5 times.
        target = obj.m_scaleFactor * (1.0f + std::min(loudness - obj.m_spectrumCap, kMostSwell));
        if (obj.m_rotationScale != 0.0f)
            transform.RotateLocal(kForward * (loudness - m_spectrumLimits[obj.m_spectrum]) * obj.m_rotationScale);
    }
    // No speed is carried over between frames.
    Vector3 fromRest = kZero;
    transform.SetLocalScale(SmoothDamp(transform.LocalScale(), target, fromRest, obj.m_scaleSmoothing, Time::Delta()));
}

} // namespace TQ_SnowboardGame::UI
