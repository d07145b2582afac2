/*
 * Answers the questions that menus and session share: which screen template to spawn, how wide to
 * draw it, which input is in use and how loud effects are. The answers come from the namespace's
 * global variables, which InitGlobal prepares, so the screen functions are to be called after it.
 * The two volume fades are routines that advance once a frame and use fadeSoundState to replace
 * one another.
 */
#include "gamedata/SnowboardConst.h"

#include "engine/core/Screen.h"
#include "engine/core/Settings.h"
#include "engine/scene/Scenes.h"
#include "framework/quality/LowResScenes.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "platform/device/TQEtcetera.h"
#include "platform/settings/TQBuildInfo.h"
#include "platform/time/TQDailyReward.h"

namespace TQ_SnowboardGame::SnowboardConst {
namespace {

constexpr float kAuthoredAspect = 1.6842105f;
constexpr std::string_view kFirstRunDateKey = "FIRST_RUN_DATE";

/// The share of the way that a fade goes in one frame.
constexpr float kFadeShare = 3.0f * Time::kPhysicsStep;

float ToHundredths(float volume) {
    return Round(volume * 100.0f) / 100.0f;
}

// After start-up the base path ends in the resolution's folder, so the trick list for a pad is
// "Prefabs/UI/1280/TRICK_LIST_1280_GENERIC". The language part is empty at present.
SceneObject& ShowScreen(std::string_view prefix, std::string_view variant = {}) {
    SceneObject& screen = Scenes::Spawn(
        fmt::format("{}{}{}{}{}", UI_PREFAB_BASE_PATH, prefix, GetResolutionText(), PrefabLanguageSuffix(), variant));
    screen.GetTransform().SetLocalScale({DELTA_RATIO, 1.0f, 1.0f});
    return screen;
}

void SetWidthRatio(int screenWidth, int screenHeight) {
    // The cast keeps the division from dropping the fraction. A 1920x1080 screen gives 1.778 /
    // 1.684, about 1.056, so templates are stretched by some 5.6 percent.
    WIDTH_RATIO = DELTA_RATIO = static_cast<float>(screenWidth) / static_cast<float>(screenHeight) / kAuthoredAspect;
}

} // namespace

float GetUIScale() {
    switch (GAME_UI) {
    case UIType::UIIphone: return 0.5f;
    case UIType::UIIpadRetina: return 2.0f;
    default: return 1.0f;
    }
}

std::string GetResolutionText() {
    return "1280";
}

std::string PrefabLanguageSuffix() {
    return {};
}

std::string GetCharLMPath(int /*levelIndex*/) {
    return {};
}

void AdjustDeltaRatio(int screenWidth, int screenHeight) {
    SetWidthRatio(screenWidth, screenHeight);
    Log::Info("Adjusted Delta ratio: {}", DELTA_RATIO);
}

void RefreshScreenRatio() {
    SetWidthRatio(Screen::Width(), Screen::Height());
    Log::Info("RefreshScreenRatio-> {}Screen: {}x{}", DELTA_RATIO, Screen::Width(), Screen::Height());
}

eUIInputMode GetInputMode() {
    // The hook is null until the input layer sets it, so it is tested before the call. A TV box
    // counts as using a pad even with no controller active.
    const bool usesPad = TQEtcetera::IsTvBox() || (AnyActiveController && AnyActiveController());
    return usesPad ? eUIInputMode::GAMEPAD : eUIInputMode::TOUCH;
}

SceneObject& ShowTrickList() {
    return ShowScreen("TRICK_LIST_", GetInputMode() == eUIInputMode::GAMEPAD ? "_GENERIC" : "");
}

SceneObject& ShowTutorial() {
    return ShowScreen("TUTORIAL_");
}

std::string GetLocalyticNameForScene(std::string_view scene) {
    const std::vector<SnowboardLevelDefinition>& levels = SnowboardGameDatabase::Instance()->LevelDefinitions;
    // The name must match exactly once the low-resolution suffix is gone, unlike the partial match
    // in GetLevelDefinationBySceneName. The database must be loaded.
    const auto level = std::ranges::find(levels, WithoutLowResSuffix(scene), &SnowboardLevelDefinition::sceneName);
    return level != levels.end() ? level->localyticName : "";
}

bool GameModeSupportsLetters() {
    return GAME_MODE != eSnowboardGameMode::Quickplay;
}

Routine VolumeFadeIn() {
    Log::Info("fade in volume");
    const SnowboardPlayerProfile* profile = SnowboardPlayerProfile::Current();
    if (!profile)
        co_return;
    const float level = SOUNDFX_FACTOR[profile->sfxLevel];
    fadeSoundState = eFadeState::FadeIn;
    // Easing covers a share of the remaining distance and so closes in on the level ever more
    // slowly. Comparing the rounded value ends the loop: for a level of 0.6 it stops once the
    // volume reaches about 0.595.
    for (float volume = 0.0f, shown = 0.0f; shown < level && fadeSoundState == eFadeState::FadeIn;) {
        GLOBAL_SFX_VOLUME = volume;
        shown = ToHundredths(volume);
        co_await Wait::NextFrame();
        volume = Lerp(volume, level, kFadeShare);
    }
}

Routine VolumeFadeOut() {
    const SnowboardPlayerProfile* profile = SnowboardPlayerProfile::Current();
    if (!profile)
        co_return;
    const float level = SOUNDFX_FACTOR[profile->sfxLevel];
    fadeSoundState = eFadeState::FadeOut;
    // When a fade-in changes the state during the wait, this test fails before another write, so
    // the two never compete for the volume.
    for (float volume = level, shown = level; shown > 0.0f && fadeSoundState == eFadeState::FadeOut;) {
        GLOBAL_SFX_VOLUME = volume;
        shown = ToHundredths(volume);
        co_await Wait::NextFrame();
        volume = Lerp(volume, 0.0f, kFadeShare);
    }
}

DateTime FIRST_RUN_DATE() {
    return TQPlugin::TQDailyReward::LoadDateTime(kFirstRunDateKey);
}

// Start-up calls this when the run count becomes 1.
void SetFirstRunDate(DateTime date) {
    TQPlugin::TQDailyReward::SaveDateTime(kFirstRunDateKey, date);
}

std::string AppStoreURL() {
    return Settings::Get("share.download").AsString();
}

std::string FacebookAppURL() {
    return Settings::Get("share.socialNetwork").AsString();
}

std::string TwitterAppURL() {
    return Settings::Get("share.microblog").AsString();
}

std::string EmailAppURL() {
    return Settings::Get("share.email").AsString();
}

std::string VersionPopup() {
    return "popup_app_update_content_gp";
}

std::string APP_VERSION() {
    const TQ_BuildInfo::TQBuildInfo* build = TQ_BuildInfo::TQBuildInfo::GetInfo();
    return build ? build->gameVersion : "";
}

} // namespace TQ_SnowboardGame::SnowboardConst
