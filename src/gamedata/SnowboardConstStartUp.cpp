#include <limits>

#include "common/DateTime.h"
#include "engine/core/Localization.h"
#include "engine/core/Preferences.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/SnowboardPlayerInfo.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "platform/device/TQSystemInfo.h"
#include "platform/time/TQDailyReward.h"

namespace TQ_SnowboardGame::SnowboardConst {
namespace {

std::shared_ptr<SnowboardPlayerProfile> LoadOrCreateCareer() {
    const std::string name(TQFrameworkConst::PROFILE_KEY_LIST);
    std::shared_ptr<SnowboardPlayerProfile> profile = TQPlayerProfile::Load<SnowboardPlayerProfile>(name);
    if (!profile) {
        profile = std::make_shared<SnowboardPlayerProfile>(name);
        profile->hasShownUpdatePopup = true; // a new player has had no update
    }
    profile->isUsingOwnMusic = false;
    return profile;
}

std::string LanguageOfSystem() {
    const std::string language = Localization::SystemLanguage();
    const bool isTranslated = !Resources::List("Languages/" + language, ".json").empty();
    return isTranslated ? language : std::string(Localization::kFallbackLanguage);
}

void ApplyLanguage(SnowboardPlayerProfile& profile) {
    if (profile.profileLanguage == SnowboardPlayerProfile::kNoLanguage)
        profile.profileLanguage = ToUpper(LanguageOfSystem());
    Localization::SetLanguage(ToLower(profile.profileLanguage));
}

void CountRun() {
    // A count that a file left at the top stays there, where one more would overflow.
    const int runs = Preferences::GetInt(KEY_APP_RUN_COUNT);
    APP_RUN_COUNT = runs < std::numeric_limits<int>::max() ? runs + 1 : runs;
    Preferences::SetInt(KEY_APP_RUN_COUNT, APP_RUN_COUNT);
    if (APP_RUN_COUNT == 1)
        SetFirstRunDate(DateTime::Now());
}

/// For a screen of no well-known shape, logs how far it is from the nearest one.
void TraceScreenShape() {
    constexpr std::pair<int, int> kKnownSizes[] = {{480, 320}, {320, 480}, {1024, 768}, {768, 1024}, {1136, 640}};
    constexpr float kTablet = 1.3333334f;
    constexpr float kPhone = 1.5f;
    constexpr float kWidePhone = 1.775f;
    for (const auto& [width, height] : kKnownSizes) {
        if (Screen::Width() % width == 0 && Screen::Height() % height == 0)
            return;
    }
    const float ratio = Screen::Aspect();
    const float nearest = ratio < 1.415f ? kTablet : ratio < 1.6375f ? kPhone : kWidePhone;
    Log::Info("iPhoneUIRatio: {} iPhone5UIRatio: {} iPadUIRatio: {} currentRatio: {}", kPhone, kWidePhone, kTablet,
              ratio);
    Log::Info("DELTA_RATIO: {}", ratio / nearest);
}

void FitToScreen() {
    TraceScreenShape();
    HEIGHT_RATIO = Screen::Size().y / BASE_HEIGHT;
    RefreshScreenRatio();
    GAME_UI = UIType::UIOther;
    Log::Info("Game UI: {}", EnumToString(GAME_UI));
    UI_PREFAB_BASE_PATH += GetResolutionText() + "/";
}

} // namespace

bool InitGlobal() {
    if (isGlobalInit)
        return false;
    if (!SnowboardGameDatabase::Instance())
        throw ContentError(
            fmt::format("the content database \"{}\" cannot be loaded", SnowboardGameDatabase::SAVE_FILENAME));
    isGlobalInit = true;

    TQWorldInfo::SetDetfaultPlayerType(TypeOf<SnowboardPlayerInfo>());
    TQPlugin::TQSystemInfo::CUSTOM_UUID = encryptKey;

    const std::shared_ptr<SnowboardPlayerProfile> profile = LoadOrCreateCareer();
    if (TQWorldInfo& world = *TQWorldInfo::Instance(); !world.GetMainPlayer())
        world.AddPlayer(
            std::make_shared<SnowboardPlayerInfo>(TQPlayerInfo::DEFAULT_PLAYERNAME, false, false, false, profile));

    ApplyLanguage(*profile);
    CountRun();
    // The daily reward's keys are read with the rest, though a screen looks at the calendar only later.
    TQPlugin::TQDailyReward::ReadItsKeys();
    // The career is read: what of it could not be read as it was is kept now, so that the player can be told where.
    Preferences::KeepWhatWasRead();
    FitToScreen();
    return true;
}

} // namespace TQ_SnowboardGame::SnowboardConst
