/*
 * Measures how strong each frequency is in the samples that lead up to a frame. Analyse keeps the
 * last window of samples between calls, so a small step forward decodes only what is new, while a
 * step back or a long jump seeks. It then weights the first channel into a separate buffer and
 * transforms that in place, which leaves the samples whole for the next call.
 */
#include "engine/audio/SpectrumAnalyser.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <bit>
#include <numbers>

namespace {

constexpr float kFullTurn = 2.0f * std::numbers::pi_v<float>;

// Takes a phase of 0..1 and rises from almost 0 at the ends to 1 in the middle, so the cut edges
// of the window do not smear the spectrum.
float BlackmanHarris(float phase) {
    const float angle = kFullTurn * phase;
    return 0.35875f - 0.48829f * std::cos(angle) + 0.14128f * std::cos(2.0f * angle) -
           0.01168f * std::cos(3.0f * angle);
}

void ReverseIndexBits(std::span<std::complex<float>> values) {
    // Counts `reversed` up from the top bit down. For 8 values, indices 1, 2, 3 and 4 give 4, 2, 6
    // and 1. Swapping only when index < reversed keeps a pair from being swapped back.
    for (std::size_t index = 1, reversed = 0; index < values.size(); ++index) {
        std::size_t bit = values.size() / 2;
        for (; reversed & bit; bit /= 2)
            reversed ^= bit;
        reversed ^= bit;
        if (index < reversed)
            std::swap(values[index], values[reversed]);
    }
}

void FourierTransform(std::span<std::complex<float>> values) {
    ReverseIndexBits(values);
    // Each pass joins pairs of transforms of length `half` into one twice as long, so the number
    // of values must be a power of two.
    for (std::size_t half = 1; half < values.size(); half *= 2) {
        const std::complex<float> step = std::polar(1.0f, -kFullTurn / static_cast<float>(2 * half));
        for (std::size_t start = 0; start < values.size(); start += 2 * half) {
            std::complex<float> twiddle = 1.0f;
            for (std::size_t index = start; index < start + half; ++index) {
                const std::complex<float> odd = values[index + half] * twiddle;
                values[index + half] = values[index] - odd;
                values[index] += odd;
                twiddle *= step;
            }
        }
    }
}

} // namespace

SpectrumAnalyser::SpectrumAnalyser() = default;
SpectrumAnalyser::~SpectrumAnalyser() = default;

void SpectrumAnalyser::Analyse(const std::shared_ptr<const AudioClip>& clip, std::size_t frame, std::span<float> bins) {
    // Real samples give a spectrum whose upper half mirrors the lower, so 512 bins need a window
    // of 1024.
    const std::size_t windowSize = std::bit_ceil(2 * bins.size());
    if (clip != m_clip || windowSize != m_window.size())
        Restart(clip, windowSize);
    SlideTo(frame);

    const std::size_t channels = m_samples.size() / windowSize;
    for (std::size_t index = 0; index < windowSize; ++index)
        m_transform[index] = m_window[index] * m_samples[index * channels];
    FourierTransform(m_transform);
    for (std::size_t index = 0; index < bins.size(); ++index)
        bins[index] = std::abs(m_transform[index]);
}

void SpectrumAnalyser::Restart(const std::shared_ptr<const AudioClip>& clip, std::size_t windowSize) {
    m_decoder = clip->OpenDecoder();
    m_clip = clip;
    m_frame = 0;
    m_samples.assign(windowSize * static_cast<std::size_t>(clip->Format().channels), 0);
    m_transform.resize(windowSize);

    const float size = static_cast<float>(windowSize);
    // A full-scale tone puts half its height into its bin, which the 2 makes up for. What remains
    // is the window's mean, 0.35875.
    const float scale = 2.0f / (size * INT16_MAX);
    m_window.resize(windowSize);
    for (std::size_t index = 0; index < windowSize; ++index)
        m_window[index] = scale * BlackmanHarris(static_cast<float>(index) / size);
}

void SpectrumAnalyser::SlideTo(std::size_t frame) {
    const std::size_t windowSize = m_window.size();
    if (frame < m_frame || frame - m_frame > windowSize) {
        // Goes back a whole window so that all of it is read afresh. At frame 100 with a window of
        // 1024 there are only 100 frames to read, and the zeros stand for silence before them.
        m_frame = frame - std::min(frame, windowSize);
        m_decoder->Seek(m_frame);
        std::ranges::fill(m_samples, 0);
    }
    const std::size_t fresh = (frame - m_frame) * (m_samples.size() / windowSize);
    std::shift_left(m_samples.begin(), m_samples.end(), static_cast<std::ptrdiff_t>(fresh));
    m_decoder->Read(std::span(m_samples).last(fresh));
    m_frame = frame;
}
