/*
 * Wraps one OpenAL device and shares out up to 64 voices on it, with one listener and one reverb
 * slot for all of them. Open makes the context current, which the other calls rely on. Advance
 * renders the loopback's sound first and then moves the voices on, so they see what the device has
 * just used up.
 */
#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <utility>

#include "engine/audio/Audio.h"
#include "engine/audio/Voice.h"

namespace {
constexpr std::size_t kMostVoices = 64;
constexpr int kLoopbackChannels = 2;
// Pairs of name and value, ended by a 0. The format has to agree with kLoopbackChannels and with
// the 16-bit samples of the recording.
constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_STEREO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_SHORT_SOFT,
                                      ALC_FREQUENCY,
                                      Audio::kLoopbackRate,
                                      0};
} // namespace

struct Mixer::Device {
    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;

    // Also cleans up after an Open that failed half-way, so either pointer may be null. The
    // context goes first, as a device cannot close while it has one.
    ~Device() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle)
            alcCloseDevice(handle);
    }
};

std::unique_ptr<Mixer> Mixer::Open(Output output) {
    const bool loopback = output == Output::Loopback;
    auto device = std::make_unique<Device>();
    device->handle = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (device->handle)
        device->context = alcCreateContext(device->handle, loopback ? kLoopbackFormat : nullptr);
    if (!device->context || !alcMakeContextCurrent(device->context))
        return nullptr;
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    return std::unique_ptr<Mixer>(new Mixer(output, std::move(device)));
}

Mixer::Mixer(Output output, std::unique_ptr<Device> device) : m_output(output), m_device(std::move(device)) {}

Mixer::~Mixer() {
    // OpenAL refuses to delete a slot that a source still sends to, so the voices go first. The
    // device is a member and goes after this body, when nothing needs its context any more.
    m_voices.clear();
    if (m_reverbSlot != 0)
        alDeleteAuxiliaryEffectSlots(1, &m_reverbSlot);
}

std::shared_ptr<Voice> Mixer::Start(std::shared_ptr<const AudioClip> clip, std::size_t frame,
                                    const VoiceSettings& settings) {
    // A count of 1 means that only m_voices holds the voice. It must be idle as well, since one
    // that was let go may still be fading.
    auto voice =
        std::ranges::find_if(m_voices, [](const auto& each) { return each.use_count() == 1 && each->IsIdle(); });
    if (voice == m_voices.end()) {
        if (m_voices.size() == kMostVoices)
            return nullptr;
        voice = m_voices.insert(m_voices.end(), std::make_shared<Voice>());
    }
    (*voice)->Start(std::move(clip), frame, settings);
    return *voice;
}

void Mixer::SetListener(Vector3 position, Quaternion rotation) {
    const Vector3 place = ToRightHanded(position);
    const Vector3 forward = ToRightHanded(rotation * kForward);
    const Vector3 up = ToRightHanded(rotation * kUp);
    const float orientation[] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
    alListener3f(AL_POSITION, place.x, place.y, place.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

void Mixer::SetReverb(float strength) {
    // The effect costs mixing time from the moment it exists.
    if (m_reverbSlot == 0 && strength > 0.0f) {
        ALuint effect = 0;
        alGenEffects(1, &effect);
        alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
        alGenAuxiliaryEffectSlots(1, &m_reverbSlot);
        alAuxiliaryEffectSloti(m_reverbSlot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(effect));
        // The slot has taken its own copy of the effect.
        alDeleteEffects(1, &effect);
    }
    // Once made, the slot stays; a strength of 0 only silences it.
    if (m_reverbSlot != 0)
        alAuxiliaryEffectSlotf(m_reverbSlot, AL_EFFECTSLOT_GAIN, strength);
}

void Mixer::Advance(float seconds) {
    if (m_output == Output::Loopback)
        Record(seconds);
    for (const std::shared_ptr<Voice>& voice : m_voices)
        voice->Advance(seconds);
}

void Mixer::Record(float seconds) {
    // Whole frames are rendered and the fraction is carried over. If a step comes to 735.6 frames,
    // 735 are rendered; the same step again makes 736.2 and renders 736.
    m_framesOwed += static_cast<double>(seconds) * Audio::kLoopbackRate;
    const int frames = static_cast<int>(m_framesOwed);
    m_framesOwed -= frames;
    const std::size_t start = m_recording.size();
    m_recording.resize(start + static_cast<std::size_t>(frames) * kLoopbackChannels);
    alcRenderSamplesSOFT(m_device->handle, m_recording.data() + start, frames);
}

std::vector<std::int16_t> Mixer::TakeRecording() {
    return std::exchange(m_recording, {});
}
