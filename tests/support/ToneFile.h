/*
 * Builds a mono 16-bit WAV file in memory, samples first, because the header states their size.
 */
#pragma once

#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Math.h"

inline constexpr float kToneAmplitude = 0.5f;

// Joins the raw bytes in the machine's order; the type of each argument sets the width of its
// field, hence the short{1} beside plain ints.
template <class... Numbers>
std::string Bytes(Numbers... numbers) {
    return (std::string(reinterpret_cast<const char*>(&numbers), sizeof(numbers)) + ...);
}

/// The bytes of a WAV file that holds a sine wave.
inline std::string ToneFile(float seconds, double hertz = 441.0) {
    constexpr int kRate = Audio::kLoopbackRate;
    std::string samples;
    for (int frame = 0; frame < RoundToInt(seconds * kRate); ++frame)
        samples +=
            Bytes(static_cast<std::int16_t>(kToneAmplitude * INT16_MAX * std::sin(2.0 * M_PI * hertz * frame / kRate)));
    const int size = static_cast<int>(samples.size());
    // The 36 counts what follows the size field besides samples: 4 for "WAVE", 24 for the format
    // chunk, 8 for the data chunk's head.
    return "RIFF" + Bytes(36 + size) + "WAVEfmt " +
           Bytes(16, short{1}, short{1}, kRate, 2 * kRate, short{2}, short{16}) + "data" + Bytes(size) + samples;
}
