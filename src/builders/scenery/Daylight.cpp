/*
 * Works out how the sun lights the snow at a time of day and passes it to the mountain's
 * materials. Sun() picks a scale that brings a piste to one fixed exposure, and Exposure and Apply
 * both build on that scale.
 */
#include "builders/scenery/Daylight.h"

#include "engine/render/assets/Material.h"

namespace {
constexpr Vector3 kPisteNormal{0.0f, 0.974f, 0.225f};
constexpr float kPisteExposure = 0.77f;
constexpr float kBrightest = 0.92f;
} // namespace

float Sunlight::Exposure(Vector3 normal) const {
    // Above a piste's own it rises slowly, so that slopes which face the sun keep their grain.
    const float direct = Dot(normal, direction) * exposureScale;
    // A direct light of 0.97 gives 0.77 + 0.35 * 0.2 = 0.84; below 0.77 it counts unchanged.
    return Clamp(std::min(direct, kPisteExposure + 0.35f * (direct - kPisteExposure)), 0.0f, kBrightest);
}

void Daylight::Describe(TypeBuilder<Daylight>& type) {
    type.Field("sunAzimuth", &Daylight::sunAzimuth).Field("sunElevation", &Daylight::sunElevation);
    type.Field("sun", &Daylight::sun).Field("ambient", &Daylight::ambient);
    type.Field("snowLit", &Daylight::snowLit).Field("snowShade", &Daylight::snowShade);
    type.Field("rock", &Daylight::rock).Field("forest", &Daylight::forest).Field("haze", &Daylight::haze);
}

Vector3 Daylight::ToSun() const {
    // A positive turn about x bows forward, hence the minus to raise the sun.
    return FromEuler({-sunElevation, sunAzimuth, 0.0f}) * kForward;
}

Sunlight Daylight::Sun() const {
    // The floor of 0.2 keeps the scale at 3.85 or less, so a piste that the sun barely grazes
    // stays darker.
    return {ToSun(), kPisteExposure / std::max(Dot(kPisteNormal, ToSun()), 0.2f)};
}

Vector3 Daylight::SnowColor(float exposure) const {
    return Lerp(snowShade.Rgb(), snowLit.Rgb(), exposure);
}

std::shared_ptr<Material> Daylight::Apply(std::string_view materialPath) const {
    std::shared_ptr<Material> material = Resources::Require<Material>(materialPath)->Clone();
    material->SetVector("_SnowSun", Vector4(Sun().direction * Sun().exposureScale, 0.0f));
    material->SetColor("_SnowLit", snowLit);
    material->SetColor("_SnowShade", snowShade);
    material->SetColor("_RockColor", rock);
    material->SetColor("_ForestColor", forest);
    material->SetColor("_HazeColor", haze);
    return material;
}
