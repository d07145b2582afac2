/*
 * Plays generated tones through the audio engine and checks loading, streaming, timing, looping,
 * clicks, panning, reverb and spectrum. Tests about sound open a loopback output, run the engine
 * and measure the recorded samples with Listen; those about timing and state need no output and
 * ask the source instead. A recording gathers everything since it was last taken, so tests use
 * ListenOnceSettled to drop what came before a change.
 */
#include <numeric>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Types.h"
#include "support/EngineTest.h"
#include "support/ToneFile.h"

namespace {

constexpr int kRate = Audio::kLoopbackRate;

struct Heard {
    float left = 0.0f; ///< peaks
    float right = 0.0f;
    // The largest jump between neighbouring samples of the left channel; a click shows up here.
    float sharpestStep = 0.0f;
};

class AudioTest : public EngineTest {
protected:
    AudioTest() { RegisterAudioTypes(); }

    AudioSource& Tone(float seconds, double hertz = 441.0) {
        auto& source = Scenes::Create("Tone").AddComponent<AudioSource>();
        source.SetClip(std::make_shared<AudioClip>("tone", ToneFile(seconds, hertz)));
        return source;
    }

    Heard Listen(float seconds) {
        RunFor(seconds);
        const std::vector<std::int16_t> samples = Audio::TakeRecording();
        const auto level = [&](std::size_t index) { return static_cast<float>(samples[index]) / INT16_MAX; };
        Heard heard;
        // Samples alternate left and right, so a step of 2 moves on by one moment. Starting at 2
        // gives the first comparison a predecessor; an empty recording yields zeros.
        for (std::size_t index = 2; index < samples.size(); index += 2) {
            heard.left = std::max(heard.left, std::abs(level(index)));
            heard.right = std::max(heard.right, std::abs(level(index + 1)));
            heard.sharpestStep = std::max(heard.sharpestStep, std::abs(level(index) - level(index - 2)));
        }
        return heard;
    }

    Heard ListenOnceSettled() {
        // Thrown away: it holds older sound and the transition after the latest change.
        Listen(0.2f);
        return Listen(0.2f);
    }
};

TEST_F(AudioTest, ClipsLoadByPathAndBrokenOnesAreReported) {
    WriteContent("Sounds/beep.wav", ToneFile(0.5f));
    const auto clip = Resources::Load<AudioClip>("Sounds/beep");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "beep");
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
    EXPECT_FALSE(Resources::Load<AudioClip>("Sounds/absent"));

    // In turn: no known format, an Ogg signature with nothing behind it, a WAV cut off inside its
    // header, and a valid file without sound.
    for (const std::string& broken :
         {std::string("text"), std::string("OggS and no more"), ToneFile(1.0f).substr(0, 30), ToneFile(0.0f)})
        EXPECT_THROW(AudioClip("broken", broken), ContentError);
}

TEST_F(AudioTest, OggFilesStreamAndSeek) {
    WriteContent("song.wav", ToneFile(16.0f));
    const std::string wav = *Resources::Locate("song.wav");
    // Needs the sox command on the machine. The result is song.wav.ogg, which the content path
    // "song.wav" then refers to.
    ASSERT_EQ(std::system(fmt::format("sox '{0}' '{0}.ogg'", wav).c_str()), 0);
    ASSERT_TRUE(Audio::OpenLoopback());
    AudioSource& source = Tone(1.0f);
    source.Play(Resources::Require<AudioClip>("song.wav"));
    EXPECT_TRUE(source.Clip()->IsStreamed());

    RunFor(15.0f);
    source.Pause();
    EXPECT_LT(ListenOnceSettled().left, 0.001f);
    source.Play();
    EXPECT_GT(ListenOnceSettled().left, 0.2f);
    // 15 s were played before the pause and 0.4 s while listening, so another 0.7 s passes the end
    // at 16 s. Time spent paused does not count.
    RunFor(0.7f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(ListenOnceSettled().left, 0.001f);
}

TEST_F(AudioTest, KeepsTimeWithoutADeviceThroughPitchAndPauses) {
    // With game time stopped, the source must still advance, as audio does not follow the time
    // scale.
    Time::SetScale(0.0f);
    AudioSource& source = Tone(2.0f);
    source.SetPitch(2.0f);
    source.Play();
    Step(30);
    // Thirty frames are half a second, which at pitch 2 covers one second of the clip.
    EXPECT_NEAR(source.PlayTime(), 1.0f, 0.001f);

    source.Pause();
    Step(100);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    Audio::SetPaused(true);
    Step(100);
    Audio::SetPaused(false);
    // Together with the first 30 frames this makes 59, or 1.97 s of the 2 s clip; two more go past
    // its end. Neither kind of pause may use up any of it.
    Step(29);
    EXPECT_TRUE(source.IsPlaying());
    Step(2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ASoundStartedByASlowLoadIsStillHeard) {
    ASSERT_TRUE(Audio::OpenLoopback());
    Tone(0.3f).Play();
    // A single frame longer than the whole 0.3 s tone. The sound must not be counted as over
    // before it was ever output.
    Step(1, 0.5f);
    EXPECT_GT(Listen(0.2f).left, 0.2f);
}

TEST_F(AudioTest, OnlyANewClipOrDeactivationEndsALoop) {
    AudioSource& source = Tone(0.1f);
    source.SetLooping(true);
    source.Play();
    RunFor(1.0f);
    // Setting the clip that is already in place must not interrupt the loop.
    source.SetClip(source.Clip());
    EXPECT_TRUE(source.IsPlaying());
    source.SetEnabled(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());

    source.SetEnabled(true);
    source.Play();
    source.Play(nullptr);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, LoopingPausingAndStoppingMakeNoClick) {
    ASSERT_TRUE(Audio::OpenLoopback());
    // Both lengths hold a whole number of 441 Hz cycles, so the loop point adds no jump of its
    // own.
    for (const float seconds : {1.0f, 16.0f}) {
        AudioSource& source = Tone(seconds);
        source.SetLooping(true);
        source.Play();
        RunFor(0.52f);
        source.Pause();
        RunFor(0.2f);
        source.Play();
        // Carries on past the end of the clip, so the recording includes one loop as well as the
        // pause, the resumption and the removal during play.
        RunFor(seconds + 0.02f);
        source.GetObject().Destroy();
        const Heard heard = Listen(0.3f);
        // The steepest change of a sine per sample is amplitude x 2 pi x frequency / rate. The
        // frequency must match the default of Tone.
        const float steepestSlopeOfTone = heard.left * 2.0f * kPi * 441.0f / kRate;
        EXPECT_GT(heard.left, 0.2f);
        EXPECT_LT(heard.sharpestStep, 1.3f * steepestSlopeOfTone);
        EXPECT_LT(Listen(0.1f).left, 0.001f);
    }
}

TEST_F(AudioTest, PositionalSourcesPanAndFadeWithDistance) {
    ASSERT_TRUE(Audio::OpenLoopback());
    Transform& listener = Scenes::Create("Ears").AddComponent<AudioListener>().GetTransform();
    // Turned by -90 degrees about the vertical axis, the listener has +z on its right and -z on
    // its left.
    listener.SetEuler({0.0f, -90.0f, 0.0f});
    AudioSource& source = Tone(1.0f);
    source.SetLooping(true);
    source.SetPositional(10.0f, 30.0f);
    source.Play();

    source.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    const Heard near = ListenOnceSettled();
    EXPECT_GT(near.right, 3.0f * near.left);
    source.GetTransform().SetPosition({0.0f, 0.0f, -20.0f});
    // At distance 20, halfway between 10 and 30, the level is half of what it was at 10.
    EXPECT_NEAR(ListenOnceSettled().left, near.right / 2.0f, 0.02f);
    // Now 31 away from the source, just beyond its range of 30.
    listener.SetPosition({0.0f, 0.0f, 11.0f});
    EXPECT_LT(ListenOnceSettled().left, 0.001f);
}

TEST_F(AudioTest, AReverbZoneLeavesATailUnlessBypassed) {
    ASSERT_TRUE(Audio::OpenLoopback());
    Make(R"({"components": {"AudioListener": {}, "AudioReverbZone": {}}})");
    AudioSource& source = Tone(0.1f);
    // The bypassed round goes first, as the tail of the other one could still ring on into it. The
    // 0.1 s tone itself is over within the part that is dropped.
    for (const bool bypass : {true, false}) {
        source.SetBypassReverb(bypass);
        source.Play();
        EXPECT_EQ(ListenOnceSettled().left < 0.001f, bypass);
    }
}

TEST_F(AudioTest, TheSpectrumPeaksAtTheToneAndIsEmptyInSilence) {
    std::array<float, 1024> bins{};
    constexpr int kBin = 140;
    // The pitch falls exactly on the centre of bin 140 of a 2048-sample transform, so the energy
    // gathers around one bin.
    AudioSource& source = Tone(1.0f, kBin * kRate / 2048.0);
    source.Play();
    // The reading has to stay steady from one frame to the next, not just be right once.
    for (const int frames : {10, 1, 1}) {
        Step(frames);
        source.ReadSpectrum(bins);
        EXPECT_NEAR(bins[kBin], 0.36f * kToneAmplitude, 0.005f);
        EXPECT_LT(std::accumulate(bins.begin() + kBin + 5, bins.end(), 0.0f), 0.005f);
    }
    source.Stop();
    source.ReadSpectrum(bins);
    EXPECT_THAT(bins, testing::Each(0.0f));
}

} // namespace
