/*
 * Checks how the quality settings follow the device class, a bias and the measured frame rate, and
 * what they decide in turn: the frame rate target, the form of a level and the shader keywords.
 * The settings are static members, so a test sets what it depends on before it reads a result.
 */
#include "engine/core/Screen.h"
#include "engine/render/assets/ShaderValues.h"
#include "framework/quality/DevicePresets.h"
#include "framework/quality/LowResScenes.h"
#include "framework/quality/TQQualitySettings.h"
#include "platform/device/DEVICE.h"
#include "support/EngineTest.h"

namespace {

using namespace TQ_GameplayFramework;
using enum eQualityLevel;

struct Quality : EngineTest {
    // Steps at a constant rate: 30 frames a second for 0.5 seconds is 15 steps of 1/30 second.
    void RunAt(float framesPerSecond, float seconds) {
        Step(RoundToInt(framesPerSecond * seconds), 1.0f / framesPerSecond);
    }
};

TEST_F(Quality, EachDeviceClassGetsItsPresetLoweredByTheBias) {
    struct Case {
        eDeviceClass device;
        int bias;
        std::array<eQualityLevel, 4> shadowsParticlesShadersTrees;
        bool lowRes;
        int frameRate;
    };
    const Case cases[] = {
        {eDeviceClass::AndroidSlowDevice, -4, {Low, Low, Low, Low}, true, 30},
        {eDeviceClass::AndroidMediumLargeDevice, 0, {Min, Min, Med, Med}, false, 30},
        {eDeviceClass::AndroidMediumHighDevice, -1, {Low, Low, Med, Med}, false, 30},
        {eDeviceClass::AndroidFastDevice, -2, {High, Min, Med, High}, false, 30},
        {eDeviceClass::AndroidUltraDevice, -2, {Ultra, Ultra, Med, Med}, false, 60},
        {eDeviceClass::None, -4, {Med, Low, Med, Med}, false, 60},
    };
    using Settings = TQQualitySettings;
    for (const Case& expected : cases) {
        SCOPED_TRACE(EnumToString(expected.device));
        DEVICE::DEVICE_CLASS = expected.device;
        Settings::qualityBias = expected.bias;
        Settings::SetPresetAndroid();
        EXPECT_EQ((std::array{Settings::shadowQuality, Settings::particleQuality, Settings::environmentShaderQuality,
                              Settings::vegitationQuality}),
                  expected.shadowsParticlesShadersTrees);
        EXPECT_EQ(Settings::useLowResScene, expected.lowRes);
        EXPECT_EQ(Screen::targetFrameRate, expected.frameRate);
    }
}

TEST_F(Quality, ALevelIsLoadedInTheFormThatSuitsTheDeviceWhicheverWasNamed) {
    for (const char* named : {"Level1", "Level1_LOWRES"}) {
        TQQualitySettings::FixPreset(Low);
        EXPECT_EQ(SceneForThisDevice(named), "Level1_LOWRES");
        TQQualitySettings::FixPreset(High);
        EXPECT_EQ(SceneForThisDevice(named), "Level1");
    }
}

TEST_F(Quality, ApplyingLeavesOneKeywordOfEachSet) {
    TQQualitySettings::FixPreset(Ultra);
    // Changed after the preset, so the environment keyword must follow the single setting while
    // the pawn keyword stays at Ultra.
    TQQualitySettings::environmentShaderQuality = Med;
    TQQualitySettings::ApplyQualitySettings();
    EXPECT_EQ(ShaderValues::Global().Keywords(),
              ShaderValues::KeywordBit("ENVIRONMENTQUALITY_MED") | ShaderValues::KeywordBit("PAWNQUALITY_ULTRA"));
}

TEST_F(Quality, OnlyALastingLowFrameRateLowersTheBias) {
    int applied = 0;
    TQQualitySettings::OnQualitySettingsApplied.Subscribe(&m_owner, [&] { ++applied; });
    TQQualitySettings::LoadQualitySettings(false);

    // Imitates loading: half a second of good frames, then one frame of 1.5 seconds. Ten such
    // spikes must not count as a low frame rate.
    for (int load = 0; load < 10; ++load) {
        RunAt(30.0f, 0.5f);
        Step(1, 1.5f);
    }
    // Three seconds at 20 frames a second are too short; with the next 2.5 the low rate has lasted
    // 5.5 seconds and costs one step.
    RunAt(20.0f, 3.0f);
    EXPECT_EQ(TQQualitySettings::qualityBias, 0);
    RunAt(20.0f, 2.5f);
    EXPECT_EQ(TQQualitySettings::qualityBias, -1);
    RunAt(20.0f, 30.0f);
    EXPECT_EQ(TQQualitySettings::qualityBias, -4);
    EXPECT_EQ(applied, 4);

    // The slow seconds before the reset must not carry over: 2 more of them leave the bias at 0.
    TQQualitySettings::ResetQualityBias();
    RunAt(20.0f, 2.0f);
    EXPECT_EQ(TQQualitySettings::qualityBias, 0);
}

} // namespace
