/*
 * Decodes Ogg Vorbis and WAV data held in memory to 16-bit samples behind one interface.
 * AudioDecoder::Open picks the decoder by the first four bytes, the decoder's constructor fills in
 * m_format, and Open then checks the limits that both kinds share. Both decoders only view the
 * file's bytes and keep a byte offset into them, which must never pass the end.
 */
#include "engine/audio/AudioDecoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/core/Asset.h"

namespace {

static_assert(std::endian::native == std::endian::little, "samples are copied as they are stored");

class OggDecoder final : public AudioDecoder {
public:
    explicit OggDecoder(std::string_view file) : m_file(file) {
        // Vorbisfile reads through these callbacks, with this object as its data source. There is
        // no close callback because the bytes belong to the caller.
        const ov_callbacks callbacks{&ReadBytes, &SeekBytes, nullptr, &TellBytes};
        if (ov_open_callbacks(this, &m_stream, nullptr, 0, callbacks) != 0)
            throw ContentError("damaged Ogg Vorbis data");
        const vorbis_info& info = *ov_info(&m_stream, 0);
        // ov_pcm_total reports an error as a negative number. It becomes 0 frames here, which Open
        // refuses.
        const ogg_int64_t frames = std::max<ogg_int64_t>(ov_pcm_total(&m_stream, 0), 0);
        m_format = {info.channels, static_cast<int>(info.rate), static_cast<std::size_t>(frames)};
    }
    // m_stream keeps a pointer to this object, so a copy would go on reading through the original.
    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;
    ~OggDecoder() override { ov_clear(&m_stream); }

    std::size_t Read(std::span<std::int16_t> samples) override {
        std::size_t count = 0;
        // One ov_read call may return far fewer samples than asked, so the loop goes on until the
        // span is full or nothing more comes.
        while (count < samples.size()) {
            const std::span<std::int16_t> rest = samples.subspan(count);
            const long bytes =
                ov_read(&m_stream, reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                        /*bigendianp=*/0, sizeof(std::int16_t), /*sgned=*/1, nullptr);
            if (bytes <= 0)
                break;
            count += static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
        }
        return count;
    }

    void Seek(std::size_t frame) override { ov_pcm_seek(&m_stream, static_cast<ogg_int64_t>(frame)); }

private:
    // Follows fread: the result counts whole items, not bytes. Near the end `copy` shortens the
    // read by itself, but it would throw if m_offset were beyond the end, which SeekBytes rules
    // out.
    static std::size_t ReadBytes(void* target, std::size_t size, std::size_t count, void* source) {
        auto& self = *static_cast<OggDecoder*>(source);
        const std::size_t bytes = self.m_file.copy(static_cast<char*>(target), size * count, self.m_offset);
        self.m_offset += bytes;
        return bytes / size;
    }

    static int SeekBytes(void* source, ogg_int64_t offset, int origin) {
        auto& self = *static_cast<OggDecoder*>(source);
        if (origin == SEEK_CUR)
            offset += static_cast<ogg_int64_t>(self.m_offset);
        else if (origin == SEEK_END)
            offset += std::ssize(self.m_file);
        // The end itself is a valid position, because a seek there followed by TellBytes yields
        // the file's length.
        if (offset < 0 || offset > std::ssize(self.m_file))
            return -1;
        self.m_offset = static_cast<std::size_t>(offset);
        return 0;
    }

    static long TellBytes(void* source) { return static_cast<long>(static_cast<OggDecoder*>(source)->m_offset); }

    std::string_view m_file;
    std::size_t m_offset = 0;
    OggVorbis_File m_stream{};
};

template <class T>
T NumberAt(std::string_view bytes, std::size_t offset) {
    if (offset + sizeof(T) > bytes.size())
        throw ContentError("the WAV data is cut short");
    T value;
    // Copied rather than cast, as the offset need not be aligned for T.
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

// Walks the chunks after the file header; `id` must have four characters, since the size is read
// right behind it. A chunk that claims more bytes than the file has is cut at the file's end.
std::string_view FindWavChunk(std::string_view file, std::string_view id) {
    constexpr std::size_t fileHeaderSize = 12;
    constexpr std::size_t chunkHeaderSize = 8;
    for (std::size_t offset = fileHeaderSize; offset + chunkHeaderSize <= file.size();) {
        const std::size_t size = NumberAt<std::uint32_t>(file, offset + id.size());
        if (file.substr(offset, id.size()) == id)
            return file.substr(offset + chunkHeaderSize, size);
        // Chunks start at even offsets, so an odd size is followed by a padding byte: 5 bytes of
        // content take up 8 + 5 + 1 = 14.
        offset += chunkHeaderSize + size + size % 2;
    }
    throw ContentError("the WAV data lacks its format or its samples");
}

class WavDecoder final : public AudioDecoder {
public:
    explicit WavDecoder(std::string_view file) : m_samples(FindWavChunk(file, "data")) {
        const std::string_view header = FindWavChunk(file, "fmt ");
        const bool isPcm = NumberAt<std::uint16_t>(header, 0) == 1;
        const int bitsPerSample = NumberAt<std::uint16_t>(header, 14);
        m_format.channels = NumberAt<std::uint16_t>(header, 2);
        m_format.sampleRate = NumberAt<std::int32_t>(header, 4);
        // Must come before the division below, where zero channels would make the frame size 0.
        if (!isPcm || bitsPerSample != 16 || m_format.channels == 0)
            throw ContentError("only 16-bit PCM WAV data can be played");
        m_format.frames = m_samples.size() / FrameSize();
        // Drops an incomplete last frame: 10 bytes of stereo hold two frames of 4 bytes, and the
        // other 2 go.
        m_samples = m_samples.substr(0, m_format.frames * FrameSize());
    }

    std::size_t Read(std::span<std::int16_t> samples) override {
        const std::size_t bytes =
            m_samples.copy(reinterpret_cast<char*>(samples.data()), samples.size_bytes(), m_offset);
        m_offset += bytes;
        return bytes / sizeof(std::int16_t);
    }

    // Clamped to the end, so that a Read after a seek too far returns 0 instead of making `copy`
    // throw.
    void Seek(std::size_t frame) override { m_offset = std::min(frame, m_format.frames) * FrameSize(); }

private:
    std::size_t FrameSize() const { return static_cast<std::size_t>(m_format.channels) * sizeof(std::int16_t); }

    std::string_view m_samples;
    std::size_t m_offset = 0; ///< bytes
};

} // namespace

std::unique_ptr<AudioDecoder> AudioDecoder::Open(std::string_view file) {
    std::unique_ptr<AudioDecoder> decoder;
    if (file.starts_with("OggS"))
        decoder = std::make_unique<OggDecoder>(file);
    else if (file.starts_with("RIFF"))
        decoder = std::make_unique<WavDecoder>(file);
    else
        throw ContentError("neither Ogg Vorbis nor WAV data");

    // Other code builds on these limits: AudioClip::Length divides by the sample rate, and
    // AudioSource::Frame subtracts 1 from the frame count.
    const AudioFormat& format = decoder->Format();
    if (format.channels > 2 || format.sampleRate <= 0 || format.frames == 0)
        throw ContentError("a sound must be mono or stereo, and not empty");
    return decoder;
}
