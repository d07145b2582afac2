#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

struct VoiceSettings {
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool positional = false;
    Vector3 position;
    float minDistance = 0.0f;
    float maxDistance = 0.0f;
    unsigned reverbSlot = 0;
};

/// The device's space mirrors ours.
inline Vector3 ToRightHanded(Vector3 v) {
    return {v.x, v.y, -v.z};
}

/// One channel of the mixer. It must not outlive it.
class Voice {
public:
    Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void Start(std::shared_ptr<const AudioClip> clip, std::size_t frame, const VoiceSettings& settings);
    void Apply(const VoiceSettings& settings);
    /// Stopping outright would cut the wave and click.
    void FadeOut();
    void Advance(float seconds);
    bool IsIdle() const { return !m_clip; }

private:
    /// Quarter seconds: enough queued sound to outlast a level load.
    static constexpr int kStreamBuffers = 12;

    void Upload(unsigned buffer, std::span<const std::int16_t> samples) const;
    bool QueueNextPiece(unsigned buffer, bool fadeIn = false);
    void FeedStream();
    void Reset();
    int Query(int property) const;

    unsigned m_source = 0;
    std::array<unsigned, kStreamBuffers> m_buffers{};
    std::shared_ptr<const AudioClip> m_clip;
    std::unique_ptr<AudioDecoder> m_stream;
    std::vector<std::int16_t> m_piece;
    std::optional<float> m_fadeLeft; ///< seconds
    bool m_loop = false;
};
