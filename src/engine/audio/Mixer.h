#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

class AudioClip;
class Voice;
struct VoiceSettings;

/// The sound device and its voices. One exists at a time.
class Mixer {
public:
    enum class Output { Speakers, Loopback };

    /// Null when the device cannot be opened.
    static std::unique_ptr<Mixer> Open(Output output);
    ~Mixer();

    /// The voice is used again once nobody else holds it and it has fallen silent. Null when all are taken.
    std::shared_ptr<Voice> Start(std::shared_ptr<const AudioClip> clip, std::size_t frame,
                                 const VoiceSettings& settings);

    void SetListener(Vector3 position, Quaternion rotation);
    void SetReverb(float strength);
    /// 0 until some reverb has been asked for.
    unsigned ReverbSlot() const { return m_reverbSlot; }

    /// Accounts for the time that has passed: mixes it into the loopback's recording, and feeds the streams.
    void Advance(float seconds);
    std::vector<std::int16_t> TakeRecording();

private:
    struct Device;

    Mixer(Output output, std::unique_ptr<Device> device);

    void Record(float seconds);

    Output m_output;
    std::unique_ptr<Device> m_device;
    std::vector<std::shared_ptr<Voice>> m_voices;
    unsigned m_reverbSlot = 0;
    std::vector<std::int16_t> m_recording;
    double m_framesOwed = 0.0; ///< the fraction of a sample frame that the recording is behind
};
