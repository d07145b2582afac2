#pragma once

#include <complex>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class AudioClip;
class AudioDecoder;

/// Follows a clip with a decoder of its own, so the spectrum is the same with and without a sound device.
class SpectrumAnalyser {
public:
    SpectrumAnalyser();
    ~SpectrumAnalyser();

    /// Fills `bins` (a power of two in number) from the first channel of the sound that leads up to `frame`.
    void Analyse(const std::shared_ptr<const AudioClip>& clip, std::size_t frame, std::span<float> bins);

private:
    void Restart(const std::shared_ptr<const AudioClip>& clip, std::size_t windowSize);
    void SlideTo(std::size_t frame);

    std::shared_ptr<const AudioClip> m_clip;
    std::unique_ptr<AudioDecoder> m_decoder;
    std::size_t m_frame = 0;             ///< where the decoder stands
    std::vector<std::int16_t> m_samples; ///< the interleaved frames just before m_frame
    std::vector<float> m_window;
    std::vector<std::complex<float>> m_transform;
};
