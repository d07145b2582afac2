/*
 * Loads a sound file into memory and decodes it at once if it lasts 15 seconds or less. The file's
 * bytes are kept either way, since every decoder reads from them.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Resources.h"

namespace {
constexpr float kLongestUnstreamed = 15.0f; // seconds
}

AudioClip::AudioClip(std::string name, std::string file) : m_name(std::move(name)), m_file(std::move(file)) {
    const std::unique_ptr<AudioDecoder> decoder = OpenDecoder();
    m_format = decoder->Format();
    // Leaving m_samples empty is what marks a clip as streamed.
    if (Length() <= kLongestUnstreamed) {
        m_samples.resize(m_format.frames * m_format.channels);
        decoder->Read(m_samples);
    }
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    // The .ogg file wins if both exist. A path without a slash becomes the name whole, as npos + 1
    // is 0.
    for (const std::string& file : {path + ".ogg", path + ".wav"}) {
        if (Resources::Locate(file))
            return std::make_shared<AudioClip>(path.substr(path.rfind('/') + 1), Resources::ReadText(file));
    }
    return nullptr;
}

float AudioClip::Length() const {
    return static_cast<float>(m_format.frames) / static_cast<float>(m_format.sampleRate);
}
