#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

struct AudioFormat {
    int channels = 0;   ///< 1 or 2
    int sampleRate = 0; ///< frames a second
    std::size_t frames = 0;
};

/// Reads 16-bit interleaved samples out of a sound file held in memory.
class AudioDecoder {
public:
    /// Takes Ogg Vorbis or 16-bit PCM WAV; `file` must outlive the decoder. Throws ContentError for anything else.
    static std::unique_ptr<AudioDecoder> Open(std::string_view file);

    virtual ~AudioDecoder() = default;

    const AudioFormat& Format() const { return m_format; }

    /// Returns how many samples were read: fewer than asked only at the end of the sound.
    virtual std::size_t Read(std::span<std::int16_t> samples) = 0;
    virtual void Seek(std::size_t frame) = 0;

protected:
    AudioFormat m_format;
};
