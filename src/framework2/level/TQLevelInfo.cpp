/*
 * Keeps the current level's settings and hands them to the rendering side. Activation installs the
 * instance, OnBegin brings up the world, makes the sun flare and publishes lighting and weather,
 * and OnLevelLoaded applies the fog quality.
 */
#include "framework2/level/TQLevelInfo.h"

#include "engine/render/Atmosphere.h"
#include "framework2/quality/TQQualitySettings.h"
#include "framework2/session/TQGame.h"

namespace TQGameplay {

void TQLevelInfo::LightingInfo::Describe(TypeBuilder<LightingInfo>& type) {
    type.Name("TQGameplay.TQLevelInfo.LightingInfo").Base<Shared::TQLevelInfo::LightingInfo>();
    type.Field("LevelHasFog", &LightingInfo::LevelHasFog);
    type.Field("ShadowColor", &LightingInfo::ShadowColor);
    type.Field("ShadowBrightness", &LightingInfo::ShadowBrightness);
}

void TQLevelInfo::Describe(TypeBuilder<TQLevelInfo>& type) {
    type.Name("TQGameplay.TQLevelInfo").Base<TQFrameworkBehaviour>();
    type.Field("levelName", &TQLevelInfo::levelName);
    type.Field("defaultGameModePrefab", &TQLevelInfo::m_defaultGameModePrefab);
    type.Field("lightingInfo", &TQLevelInfo::lightingInfo);
    type.Field("weatherInfo", &TQLevelInfo::weatherInfo);
    type.Field("levelOverrides", &TQLevelInfo::m_levelOverrides);
}

TQGame* TQLevelInfo::DefaultGameModePrefab() const {
    return m_defaultGameModePrefab;
}

void TQLevelInfo::OnActivate() {
    TQFrameworkBehaviour::OnActivate();
    // The new instance is stored before the old one is destroyed, so a second level info replaces
    // the first.
    if (TQLevelInfo* previous = std::exchange(s_instance, this))
        previous->Destroy();
}

void TQLevelInfo::OnDeactivate() {
    TQFrameworkBehaviour::OnDeactivate();
    // A replaced instance may be deactivated after its successor took over, and must not clear the
    // successor's entry.
    if (s_instance == this)
        s_instance = nullptr;
}

void TQLevelInfo::OnBegin() {
    // A level that is the first scene has to bring the world into being, which then makes its game.
    WorldInfo();
    lightingInfo.CreateSunFlare();
    UpdateShaders();
}

void TQLevelInfo::OnLevelLoaded() {
    // Fog is only ever switched off here; a higher quality leaves it as the level has it.
    if (TQQualitySettings::Values.fogQuality <= eQualityLevel::Low)
        Atmosphere::Fog().enabled = false;
}

void TQLevelInfo::UpdateShaders() {
    lightingInfo.Publish();
    weatherInfo.Publish();
}

} // namespace TQGameplay
