/*
 * Holds the settings of the current level and hands its lighting and wind to the global shader
 * values. Activation makes an info the current one, and OnBegin then creates the sun flare and
 * publishes the values. Publishing copies the sun light into the lighting fields, and
 * PlaceSunFlare later reads the direction from there. A change to the light or the fields
 * therefore reaches the shaders only with another UpdateShaders.
 */
#include "framework/level/TQLevelInfo.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/assets/ShaderValues.h"
#include "framework/quality/TQQualitySettings.h"
#include "framework/session/TQGame.h"
#include "framework/session/TQWorldInfo.h"

namespace TQ_GameplayFramework {

namespace {

// The info activated last, until it is deactivated.
Handle<TQLevelInfo> instance;

} // namespace

void TQLevelOverrides::Describe(TypeBuilder<TQLevelOverrides>& type) {
    type.Name("TQ_GameplayFramework.TQLevelOverrides");
    type.Field("gameMode", &TQLevelOverrides::gameMode);
    type.Field("timeLimit", &TQLevelOverrides::timeLimit);
}

// SunFlareInstance is not registered, since CreateSunFlare fills it at run time.
void TQLevelInfo::LightingInfo::Describe(TypeBuilder<LightingInfo>& type) {
    type.Name("TQ_GameplayFramework.TQLevelInfo.LightingInfo");
    type.Field("SunLight", &LightingInfo::SunLight);
    type.Field("sunDirection", &LightingInfo::sunDirection);
    type.Field("SunBrightness", &LightingInfo::SunBrightness);
    type.Field("SunColor", &LightingInfo::SunColor);
    type.Field("AmbientColor", &LightingInfo::AmbientColor);
    type.Field("AmbientBrightness", &LightingInfo::AmbientBrightness);
    type.Field("DynamicLightingBrightness", &LightingInfo::DynamicLightingBrightness);
    type.Field("ParticleColor", &LightingInfo::ParticleColor);
    type.Field("UnlitCharacterColor", &LightingInfo::UnlitCharacterColor);
    type.Field("SunFlarePrefab", &LightingInfo::SunFlarePrefab);
    type.Field("SunFlareDistance", &LightingInfo::SunFlareDistance);
}

// Without a prefab the instance stays unset, and PlaceSunFlare then does nothing.
void TQLevelInfo::LightingInfo::CreateSunFlare() {
    if (SunFlarePrefab)
        SunFlareInstance = &SunFlarePrefab->Clone();
}

void TQLevelInfo::LightingInfo::PlaceSunFlare() const {
    // The direction is the one the light travels in, so the flare goes against it: with light
    // straight down and a distance of 300, it sits 300 metres above the camera.
    if (const Camera* camera = SunFlareInstance && SunLight ? Camera::Main() : nullptr)
        SunFlareInstance->GetTransform().SetPosition(camera->GetTransform().Position() -
                                                     sunDirection * SunFlareDistance);
}

void TQLevelInfo::LightingInfo::Publish() {
    // A linked light overwrites the three fields, so values entered there count only for a level
    // without one.
    if (SunLight) {
        SetSunDirection(SunLight->GetTransform().Forward());
        SunBrightness = SunLight->intensity;
        SunColor = SunLight->color;
    }

    ShaderValues& globals = ShaderValues::Global();
    // The shaders get the difference from normal brightness: the default of 1 is sent as 0.
    globals.SetFloat("_DynamicLightingBrightness", DynamicLightingBrightness - 1.0f);
    globals.SetVector("_AmbientColor", AmbientColor.Rgba() * AmbientBrightness);
    globals.SetColor("_ParticleColor", ParticleColor);
    globals.SetColor("_UnlitCharacterMultiply", UnlitCharacterColor);
    globals.SetVector("_SunColor", SunColor.Rgba() * SunBrightness);
    globals.SetVector("_SunDirection", Vector4(sunDirection, 0.0f));
}

void TQLevelInfo::LightProbesInfo::Describe(TypeBuilder<LightProbesInfo>& type) {
    type.Name("TQ_GameplayFramework.TQLevelInfo.LightProbesInfo");
    type.Field("spotlightRange", &LightProbesInfo::m_spotlightRange);
    type.Field("spotlightIntensity", &LightProbesInfo::m_spotlightIntensity);
    type.Field("lightingAmbientColor", &LightProbesInfo::m_lightingAmbientColor);
    type.Field("lightingAmbientIntensity", &LightProbesInfo::m_lightingAmbientIntensity);
    type.Field("envRoot", &LightProbesInfo::m_envRoot);
    type.Field("whiteList", &LightProbesInfo::m_whiteList);
}

void TQLevelInfo::WeatherInfo::Describe(TypeBuilder<WeatherInfo>& type) {
    type.Name("TQ_GameplayFramework.TQLevelInfo.WeatherInfo");
    type.Field("WindDirectionAndSpeed", &WeatherInfo::WindDirectionAndSpeed);
}

void TQLevelInfo::WeatherInfo::Publish() const {
    // Only the first three components are normalized, and the speed in w passes unchanged: (1, 0,
    // 1, 1) becomes about (0.71, 0, 0.71, 1).
    const Vector3 direction = Normalized(Vector3(WindDirectionAndSpeed));
    ShaderValues::Global().SetVector("_WindDirectionAndSpeed", Vector4(direction, WindDirectionAndSpeed.w));
}

void TQLevelInfo::Describe(TypeBuilder<TQLevelInfo>& type) {
    type.Name("TQ_GameplayFramework.TQLevelInfo").Base<TQFrameworkBehaviour>();
    type.Field("levelName", &TQLevelInfo::levelName);
    type.Field("defaultGameModePrefab", &TQLevelInfo::m_defaultGameModePrefab);
    type.Field("lightingInfo", &TQLevelInfo::lightingInfo);
    type.Field("lightProbesInfo", &TQLevelInfo::lightProbesInfo);
    type.Field("weatherInfo", &TQLevelInfo::weatherInfo);
    type.Field("levelOverrides", &TQLevelInfo::levelOverrides);
}

TQLevelInfo* TQLevelInfo::Instance() {
    return instance;
}

TQGame* TQLevelInfo::GetDefaultGameModePrefab() const {
    return m_defaultGameModePrefab;
}

void TQLevelInfo::OnActivate() {
    TQFrameworkBehaviour::OnActivate();
    // The newcomer wins and the earlier info's object goes, so two levels never both count as
    // current.
    if (instance && instance != this)
        instance->Destroy();
    instance = this;
}

void TQLevelInfo::OnDeactivate() {
    TQFrameworkBehaviour::OnDeactivate();
    // An info that has been replaced may be deactivated after its successor took over, and must
    // not clear the successor's entry.
    if (instance == this)
        instance = nullptr;
}

void TQLevelInfo::OnBegin() {
    // A level that is the first scene has to bring the world into being, which then makes its game.
    TQWorldInfo::Instance();
    lightingInfo.CreateSunFlare();
    UpdateShaders();
}

void TQLevelInfo::UpdateShaders() {
    lightingInfo.Publish();
    weatherInfo.Publish();
}

void TQLevelInfo::ApplyFog() {
    // This only switches off. At higher quality the fog keeps the scene's own setting, and raising
    // the quality later does not bring it back here.
    if (TQQualitySettings::fogQuality <= eQualityLevel::Low)
        Atmosphere::Fog().enabled = false;
}

} // namespace TQ_GameplayFramework
