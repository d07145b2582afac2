#pragma once

#include "engine/scene/Component.h"

class AudioSource;

namespace TQ_SnowboardGame::UI {

/// An object that swells, and may turn, while its band of the music is louder than its cap.
struct AudioAnimationObject {
    Handle<SceneObject> m_transform;
    int m_spectrum = 0; ///< the band, 0 to 31
    float m_spectrumCap = 0.0f;
    float m_scaleSmoothing = 0.05f; ///< seconds
    Vector3 m_scaleFactor = kOne;   ///< at the cap
    float m_rotationScale = 0.0f;   ///< degrees in each frame for each unit of loudness
};

class AudioAnimation : public Component {
public:
    static constexpr int c_nbSamples = 1024;
    static constexpr int c_nbSlipts = 32;

    static void Describe(TypeBuilder<AudioAnimation>& type);

    void Tick() override;
    void AddObject(const AudioAnimationObject& obj);

    Handle<AudioSource> RefAudio; ///< nothing moves without one

private:
    void Animate(const AudioAnimationObject& obj) const;

    std::array<float, c_nbSamples> m_spectrum{};
    std::array<float, c_nbSlipts> m_spectrumSum{};
    std::array<float, c_nbSlipts> m_spectrumLimits{}; ///< the highest cap on each band
    std::vector<AudioAnimationObject> m_arObjects;
};

} // namespace TQ_SnowboardGame::UI
