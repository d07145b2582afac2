/*
 * Plays a clip on one OpenAL source, from a single buffer or, when streamed, through a queue of
 * buffers that are refilled as the device finishes them. Holding m_clip is what makes a voice
 * busy: Start sets it, Reset clears it, and Apply, FadeOut and Advance do nothing without it.
 * Advance has to be called regularly, as it feeds the queue, runs the fade down and frees the
 * voice when the sound has ended.
 */
#include "engine/audio/Voice.h"

#include <AL/alext.h>

namespace {
constexpr int kPiecesPerSecond = 4;
constexpr float kFadeSeconds = 0.1f; // the device ramps a change of gain over its next block, which is shorter
constexpr std::size_t kFadeInSamples = 1024;

void FadeIn(std::span<std::int16_t> samples) {
    // Counts samples, not frames, so a stereo ramp lasts 512 frames.
    const std::size_t count = std::min(samples.size(), kFadeInSamples);
    for (std::size_t index = 0; index < count; ++index)
        samples[index] = static_cast<std::int16_t>(samples[index] * static_cast<int>(index) / static_cast<int>(count));
}
} // namespace

Voice::Voice() {
    alGenSources(1, &m_source);
    alGenBuffers(kStreamBuffers, m_buffers.data());
}

Voice::~Voice() {
    // A buffer cannot be deleted while a source uses it, so the source goes first.
    alDeleteSources(1, &m_source);
    alDeleteBuffers(kStreamBuffers, m_buffers.data());
}

void Voice::Start(std::shared_ptr<const AudioClip> clip, std::size_t frame, const VoiceSettings& settings) {
    m_clip = std::move(clip);
    // Needs m_clip, or it would return at once. It also sets m_loop, which the first pieces of a
    // stream depend on.
    Apply(settings);
    if (m_clip->IsStreamed()) {
        m_stream = m_clip->OpenDecoder();
        m_stream->Seek(frame);
        // Room for a quarter second and one frame more: stereo at 44100 gives 2 * 11026 = 22052
        // samples.
        m_piece.resize(m_clip->Format().channels * (m_clip->Format().sampleRate / kPiecesPerSecond + 1));
        // The device eases into a clip that it starts part-way, but cannot know that a stream has been wound on.
        for (const unsigned buffer : m_buffers)
            QueueNextPiece(buffer, frame > 0 && buffer == m_buffers.front());
    } else {
        Upload(m_buffers.front(), m_clip->Samples());
        alSourcei(m_source, AL_BUFFER, static_cast<ALint>(m_buffers.front()));
        alSourcei(m_source, AL_SAMPLE_OFFSET, static_cast<ALint>(frame));
    }
    alSourcePlay(m_source);
}

void Voice::Apply(const VoiceSettings& settings) {
    if (IsIdle())
        return;
    m_loop = settings.loop;
    const Vector3 position = settings.positional ? ToRightHanded(settings.position) : kZero;
    alSourcef(m_source, AL_GAIN, settings.gain);
    alSourcef(m_source, AL_PITCH, settings.pitch);
    // A stream loops in QueueNextPiece instead. With AL_LOOPING the device would repeat the queue
    // and never hand a buffer back.
    alSourcei(m_source, AL_LOOPING, m_loop && !m_clip->IsStreamed());
    alSourcei(m_source, AL_SOURCE_SPATIALIZE_SOFT, settings.positional);
    // A source that is not positional sits at the listener's own place, so distance does not
    // weaken it.
    alSourcei(m_source, AL_SOURCE_RELATIVE, !settings.positional);
    alSource3f(m_source, AL_POSITION, position.x, position.y, position.z);
    alSourcef(m_source, AL_REFERENCE_DISTANCE, settings.minDistance);
    alSourcef(m_source, AL_MAX_DISTANCE, settings.maxDistance);
    alSource3i(m_source, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(settings.reverbSlot), 0, AL_FILTER_NULL);
}

void Voice::FadeOut() {
    if (IsIdle())
        return;
    // An Apply after this would bring the gain back while the countdown still runs.
    alSourcef(m_source, AL_GAIN, 0.0f);
    m_fadeLeft = kFadeSeconds;
}

void Voice::Advance(float seconds) {
    if (IsIdle())
        return;
    // Comes before the check of the state below, so that a stream which ran dry and has been
    // restarted is not taken for finished.
    if (m_stream)
        FeedStream();
    if (m_fadeLeft)
        *m_fadeLeft -= seconds;
    if (Query(AL_SOURCE_STATE) != AL_PLAYING || (m_fadeLeft && *m_fadeLeft <= 0.0f))
        Reset();
}

void Voice::Upload(unsigned buffer, std::span<const std::int16_t> samples) const {
    const AudioFormat& format = m_clip->Format();
    alBufferData(buffer, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), format.sampleRate);
}

bool Voice::QueueNextPiece(unsigned buffer, bool fadeIn) {
    std::size_t count = m_stream->Read(m_piece);
    // Fills the rest of the piece from the beginning, so the loop has no gap. With 5000 of 22052
    // samples left, 17052 come from the start.
    if (count < m_piece.size() && m_loop) {
        m_stream->Seek(0);
        count += m_stream->Read(std::span(m_piece).subspan(count));
    }
    // The buffer stays off the queue. Once the queued ones have played, the source stops and
    // Advance frees the voice.
    if (count == 0)
        return false;
    if (fadeIn)
        FadeIn(std::span(m_piece).first(count));
    Upload(buffer, std::span(m_piece).first(count));
    alSourceQueueBuffers(m_source, 1, &buffer);
    return true;
}

void Voice::FeedStream() {
    const bool ranDry = Query(AL_SOURCE_STATE) != AL_PLAYING;
    bool queued = false;
    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(m_source, 1, &buffer);
        queued |= QueueNextPiece(buffer);
    }
    // A source that has played its whole queue stops, and queueing more does not start it again.
    if (ranDry && queued)
        alSourcePlay(m_source);
}

void Voice::Reset() {
    alSourceStop(m_source);
    // Detaches the queued buffers too, so the next Start can fill them. OpenAL allows this only on
    // a stopped source.
    alSourcei(m_source, AL_BUFFER, AL_NONE);
    m_stream.reset();
    m_clip.reset();
    m_fadeLeft.reset();
}

int Voice::Query(int property) const {
    ALint value = 0;
    alGetSourcei(m_source, property, &value);
    return value;
}
