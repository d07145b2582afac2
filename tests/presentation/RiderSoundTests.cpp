/*
 * Listens to a rider in two ways: by measuring the recorded output of the audio engine, and by
 * asking which clip plays on each channel. Tests that measure must open the loopback before the
 * ride, while the others read the sources directly. Starting sets off the rider first and then
 * hangs a listening camera on the pawn, so the listener travels along. Riding, grinding, bailing
 * and the pause messages then drive the sounds.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "framework/quality/TQQualitySettings.h"
#include "presentation/sound/SnowboardPawnAudioComponent.h"
#include "riding/RiderTest.h"
#include "support/ToneFile.h"

namespace TQ_SnowboardGame {
namespace {

using Channel = SnowboardPawnAudioComponent::Channel;

// Both values run from 0 for silence to 1 for full scale.
struct Recording {
    float loudness = 0.0f; ///< root mean square, of full scale
    float peak = 0.0f;
};

class RiderSoundTest : public RiderTest {
protected:
    RiderSoundTest() {
        m_animated = true;
        TQQualitySettings::FixPreset(eQualityLevel::Low);
    }

    /// With a camera that listens from behind the rider.
    void Start(float speed) {
        SetOff(m_hill, speed);
        SceneObject& camera = Scenes::Create("Camera", &Pawn().GetObject());
        camera.GetTransform().SetLocalPosition({0.0f, 2.0f, -4.0f});
        camera.AddComponent<Camera>();
        camera.AddComponent<AudioListener>();
    }

    AudioSource& Source(Channel channel) const {
        return Pawn().GetComponent<SnowboardPawnAudioComponent>()->Source(channel);
    }
    // An empty name stands for silence, so a test can expect a channel to be quiet with the same
    // comparison as for a clip.
    std::string Playing(Channel channel) const {
        return Source(channel).IsPlaying() ? Source(channel).Clip()->Name() : "";
    }

    Recording Record(float seconds) {
        // The first call throws away what has been recorded so far, so the result covers just the
        // ride that follows.
        Audio::TakeRecording();
        Ride(seconds);
        const std::vector<std::int16_t> samples = Audio::TakeRecording();
        Recording heard;
        for (const std::int16_t sample : samples) {
            // A sample of 16384 gives 0.5. Two such samples add 0.125 each to the mean square,
            // 0.25 together, and the root brings back 0.5. With no samples both values stay 0.
            const float level = std::abs(sample / 32768.0f);
            heard.loudness += level * level / static_cast<float>(samples.size());
            heard.peak = std::max(heard.peak, level);
        }
        heard.loudness = std::sqrt(heard.loudness);
        return heard;
    }

    TestHill m_hill{15.0f};
};

TEST_F(RiderSoundTest, TheRecordingFollowsTheRideWithoutClipping) {
    ASSERT_TRUE(Audio::OpenLoopback());
    Start(18.0f);
    Ride(3.0f);
    const Recording cruising = Record(1.0f);
    Ollie();
    Ride(0.45f);
    ASSERT_EQ(Mode(), InAir);
    const Recording flying = Record(0.2f);
    ASSERT_TRUE(RideUntil(OnGround));
    const Recording landing = Record(0.3f);
    m_stick.y = -1.0f;
    const Recording braking = Record(0.8f);
    Pawn().GetObject().Send("OnGamePause");
    // Gives the sounds a moment to die away before the paused recording further down, which starts
    // from an emptied buffer.
    Ride(0.1f);

    // Most limits are relative to the cruise, so they hold whatever the overall volume: the flight
    // must be at least 30% quieter and the landing's peak more than 30% higher. The limit of 0.95
    // keeps a margin below full scale, where clipping would begin.
    EXPECT_GT(cruising.loudness, 0.02f);
    EXPECT_LT(flying.loudness, 0.7f * cruising.loudness);
    EXPECT_GT(landing.peak, 1.3f * cruising.peak);
    EXPECT_GT(braking.loudness, 1.1f * cruising.loudness);
    EXPECT_LT(std::max(landing.peak, braking.peak), 0.95f);
    EXPECT_LT(Record(0.2f).peak, 0.001f) << "paused";

    m_stick = {};
    Pawn().GetObject().Send("OnGameResume");
    EXPECT_GT(Record(0.3f).loudness, 0.01f);
}

TEST_F(RiderSoundTest, NoSoundStartsChangesOrStopsWithAClick) {
    // The hiss of snow would hide a click, so every sound is a low hum, which moves by under 1% from sample to sample.
    Resources::Provide<AudioClip>("Audio/GameSounds/", [](const std::string& path) {
        return std::make_shared<AudioClip>(path, ToneFile(1.0f, 70.0));
    });
    ASSERT_TRUE(Audio::OpenLoopback());
    m_hill.AddRail(0.0f, 20.0f, 12.0f, 0.6f);
    Start(12.0f);
    Pawn().StartTryGrind(eGrindDirection::Center);
    ASSERT_TRUE(RideUntil(Grinding, 3.0f));
    Pawn().EndTryGrind();
    ASSERT_TRUE(RideUntil(OnGround));
    Ride(1.0f);
    Ollie();
    Ride(2.0f);
    m_stick = {0.6f, -1.0f};
    Ride(0.6f);
    Pawn().GetObject().Send("OnGamePause");
    Ride(0.2f);
    Pawn().GetObject().Send("OnGameResume");
    Pawn().Bail(eBailType::Extreme);
    Ride(0.5f);

    // One recording spans the whole ride, so a click at any of the changes above shows up in it.
    const std::vector<std::int16_t> samples = Audio::TakeRecording();
    int sharpestStep = 0;
    // Compares samples two places apart, hence the start at 2. With a peak of 5000 the sharpest
    // step has to stay below 200.
    for (std::size_t index = 2; index < samples.size(); ++index)
        sharpestStep = std::max(sharpestStep, std::abs(samples[index] - samples[index - 2]));
    const int peak = std::ranges::max(samples);
    // Without a clearly audible signal, at least an eighth of full scale, the limit on steps would
    // say little.
    EXPECT_GT(peak, INT16_MAX / 8);
    EXPECT_LT(sharpestStep, peak / 25);
}

TEST_F(RiderSoundTest, ARailRingsAndTheSnowHissesAgainAfterIt) {
    m_hill.AddRail(0.0f, 20.0f, 12.0f, 0.6f);
    Start(12.0f);
    EXPECT_EQ(Playing(Channel::Slide), "snowboard_onloop");
    EXPECT_EQ(Playing(Channel::Air), "") << "the wind is for the local player alone";
    Pawn().StartTryGrind(eGrindDirection::Center);
    ASSERT_TRUE(RideUntil(Grinding, 3.0f));
    Ride(0.1f);
    EXPECT_EQ(Playing(Channel::Grind), "snowboard_beginslide");
    EXPECT_EQ(Playing(Channel::Slide), "snowboard_slide");

    Pawn().EndTryGrind();
    ASSERT_TRUE(RideUntil(OnGround));
    Ride(0.1f);
    EXPECT_EQ(Playing(Channel::Slide), "snowboard_onloop");
}

TEST_F(RiderSoundTest, OneBumpIsHeardInTwoSeconds) {
    Start(10.0f);
    auto& sound = *Pawn().GetComponent<SnowboardPawnAudioComponent>();
    // The tree stands 50 to the side and serves only to provide a collider for the contact; the
    // bumps are reported by hand.
    m_hill.AddTree(50.0f, 0.0f);
    const Contact tree{Scenes::FindWithTag("collision_tree").at(0)->GetComponent<Collider>()};
    sound.OnPawnBumpedWall(tree);
    // An empty contact would play the clip for plain objects, so the tree's clip still playing
    // shows that this second bump was ignored.
    sound.OnPawnBumpedWall({});
    EXPECT_EQ(Playing(Channel::Collision), "collision_tree");
    Ride(2.1f);
    sound.OnPawnBumpedWall({});
    EXPECT_EQ(Playing(Channel::Collision), "collision_object");
}

TEST_F(RiderSoundTest, TheVoiceSuitsTheRiderAndTheFall) {
    Start(10.0f);
    Pawn().Bail(eBailType::Extreme);
    Ride(0.1f);
    EXPECT_EQ(Playing(Channel::Voice), "snowboard_hardbailmale");
    EXPECT_EQ(Playing(Channel::Slide), "");

    // This object has nothing but names, so the female voice must be chosen from the children's
    // names. Its clips are loaded without playing them.
    const SceneObject& joyce =
        Make(R"({"children": [{"name": "CharacterMeshContainer", "children": [{"name": "joyce_rig"}]}]})");
    EXPECT_EQ(RiderClips::Load(joyce).SnowboardBailSoft->Name(), "snowboard_softbailfemale");
}

} // namespace
} // namespace TQ_SnowboardGame
