#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDecoder.h"
#include "engine/core/Asset.h"

/// A sound. Short ones are decoded at once; long ones, such as songs, while they play.
class AudioClip : public Asset {
public:
    /// `file` holds the bytes of an Ogg Vorbis or WAV file. Throws ContentError.
    AudioClip(std::string name, std::string file);

    /// Reads PATH.ogg or PATH.wav, and names the clip after the last part of the path.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    const std::string& Name() const { return m_name; }
    const AudioFormat& Format() const { return m_format; }
    /// In seconds.
    float Length() const;

    bool IsStreamed() const { return m_samples.empty(); }
    /// Interleaved; empty for a streamed clip.
    std::span<const std::int16_t> Samples() const { return m_samples; }
    /// The clip must outlive it.
    std::unique_ptr<AudioDecoder> OpenDecoder() const { return AudioDecoder::Open(m_file); }

private:
    std::string m_name;
    std::string m_file;
    AudioFormat m_format;
    std::vector<std::int16_t> m_samples;
};
