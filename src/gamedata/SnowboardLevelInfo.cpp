/*
 * Connects a track's scene data to the running game. The Describe functions bind each listed field
 * to a name, and the On... overrides add the snowboard steps to the base level's life cycle: the
 * player type on activation, quality settings on begin. UpdateShaders pushes the snow look into
 * the global shader values. When the scene brings colliders without a look-up table, OnCreate
 * sorts them by height and builds one, so the table and the collider order belong together.
 */
#include "gamedata/SnowboardLevelInfo.h"

#include "engine/render/assets/ShaderValues.h"
#include "engine/render/assets/Texture.h"
#include "framework/quality/TQQualitySettings.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardPlayerInfo.h"

namespace TQ_SnowboardGame {
namespace {

constexpr float kMaxFresnelPower = 3.0f;

float CenterHeight(const CullableCollision& collision) {
    // The one sort key for colliders. The sort, the height range and the search in
    // BuildCollisionLookup must all use it, or the binary search would run over an unordered list.
    return collision.bounds.Center().y;
}

} // namespace

void SnowboardLevelInfo::SnowInfo::Describe(TypeBuilder<SnowInfo>& type) {
    type.Name("TQ_SnowboardGame.SnowboardLevelInfo.SnowInfo");
    type.Field("sparkleIntensity", &SnowInfo::sparkleIntensity);
    type.Field("fresnelPower", &SnowInfo::fresnelPower);
    type.Field("fresnelMultiply", &SnowInfo::fresnelMultiply);
    type.Field("fresnelColor", &SnowInfo::fresnelColor);
    type.Field("snowCube", &SnowInfo::snowCube);
}

void SnowboardLevelInfo::PrecipitationInfo::Describe(TypeBuilder<PrecipitationInfo>& type) {
    type.Name("TQ_SnowboardGame.SnowboardLevelInfo.PrecipitationInfo");
    type.Field("precipitationIntensity", &PrecipitationInfo::precipitationIntensity);
    type.Field("precipitationPrefab", &PrecipitationInfo::precipitationPrefab);
}

void SnowboardLevelInfo::Describe(TypeBuilder<SnowboardLevelInfo>& type) {
    type.Name("TQ_SnowboardGame.SnowboardLevelInfo").Base<TQLevelInfo>();
    type.Field("preloadedObjects", &SnowboardLevelInfo::preloadedObjects);
    type.Field("snowInfo", &SnowboardLevelInfo::snowInfo);
    type.Field("precipitationInfo", &SnowboardLevelInfo::precipitationInfo);
    type.Field("grindTracks", &SnowboardLevelInfo::grindTracks);
    type.Field("heightCullingData", &SnowboardLevelInfo::heightCullingData);
    type.Field("collisionCullingData", &SnowboardLevelInfo::collisionCullingData);
    type.Field("collisionCullingDataLookup", &SnowboardLevelInfo::collisionCullingDataLookup);
    type.Field("cinematicViewpoints", &SnowboardLevelInfo::cinematicViewpoints);
    type.Field("treesHaveSnow", &SnowboardLevelInfo::treesHaveSnow);
    type.Field("ultraDrawDistance", &SnowboardLevelInfo::ultraDrawDistance);
    type.Field("highDrawDistance", &SnowboardLevelInfo::highDrawDistance);
    type.Field("mediumDrawDistance", &SnowboardLevelInfo::mediumDrawDistance);
    type.Field("lowDrawDistance", &SnowboardLevelInfo::lowDrawDistance);
    type.Field("minimumDrawDistance", &SnowboardLevelInfo::minimumDrawDistance);
}

SnowboardLevelInfo* SnowboardLevelInfo::Instance() {
    // Null both when there is no level info and when the current one is of another type, so
    // callers have to check.
    return dynamic_cast<SnowboardLevelInfo*>(TQLevelInfo::Instance());
}

void SnowboardLevelInfo::OnCreate() {
    // A table from the scene holds indices into the colliders as they stand, so they are left
    // unsorted then. An empty list is skipped because the build reads its front and back.
    if (collisionCullingDataLookup.empty() && !collisionCullingData.empty())
        BuildCollisionLookup();
}

void SnowboardLevelInfo::OnActivate() {
    TQWorldInfo::SetDetfaultPlayerType(TypeOf<SnowboardPlayerInfo>());
    TQLevelInfo::OnActivate();
}

void SnowboardLevelInfo::OnBegin() {
    TQQualitySettings::LoadQualitySettings(false);
    TQQualitySettings::ApplyQualitySettings();
    TQLevelInfo::OnBegin();
}

void SnowboardLevelInfo::UpdateShaders() {
    TQLevelInfo::UpdateShaders();
    if (!snowInfo)
        return;
    // The limit is written back to the field, not just to the shader: 5 becomes 3 and stays 3, -1
    // becomes 0.
    snowInfo->fresnelPower = Clamp(snowInfo->fresnelPower, 0.0f, kMaxFresnelPower);
    ShaderValues& globals = ShaderValues::Global();
    globals.SetFloat("_SnowSparkleIntensity", snowInfo->sparkleIntensity);
    globals.SetFloat("_SnowFresnelPower", snowInfo->fresnelPower);
    globals.SetColor("_SnowFresnelColor", snowInfo->fresnelColor);
    globals.SetTexture("_SnowCubeMap", snowInfo->snowCube);
}

std::optional<float> SnowboardLevelInfo::DrawDistanceAt(eQualityLevel quality) const {
    switch (quality) {
    case eQualityLevel::Min: return minimumDrawDistance;
    case eQualityLevel::Low: return lowDrawDistance;
    case eQualityLevel::Med: return mediumDrawDistance;
    case eQualityLevel::High: return highDrawDistance;
    case eQualityLevel::Ultra: return ultraDrawDistance;
    }
    // Reached only by a number cast to the enum that matches no case.
    return std::nullopt;
}

void SnowboardLevelInfo::BuildCollisionLookup() {
    // Must come first: front and back below are the lowest and highest only once sorted. Colliders
    // of equal height keep their order.
    std::ranges::stable_sort(collisionCullingData, {}, CenterHeight);
    const float lowest = CenterHeight(collisionCullingData.front());
    const float highest = CenterHeight(collisionCullingData.back());
    const std::size_t bands = collisionCullingData.size() * collisionCullingDataLookupMultiplicator;
    for (std::size_t band = 0; band < bands; ++band) {
        // Bands divide the range evenly. Centres at 0, 10, 20 and 100 give 4 * 5 = 20 bands of 5:
        // band 1 starts at 5 and stores index 1, band 5 starts at 25 and stores index 3. The min
        // stops rounding from lifting a floor above the highest centre, where the search would
        // return an index past the end.
        const float floor =
            std::min(Lerp(lowest, highest, static_cast<float>(band) / static_cast<float>(bands)), highest);
        const auto first = std::ranges::lower_bound(collisionCullingData, floor, {}, CenterHeight);
        collisionCullingDataLookup.push_back(static_cast<int>(first - collisionCullingData.begin()));
    }
}

} // namespace TQ_SnowboardGame
