/*
 * Looks up the red of the piste's map around a rider and turns it into a share of sunlight, full
 * when the terrain or the map is missing.
 */
#include "builders/course/GroundShadows.h"

#include "builders/course/GroundMap.h"
#include "engine/render/assets/Texture.h"

void GroundShadows::Describe(TypeBuilder<GroundShadows>& type) {
    type.Name("Course.GroundShadows").Base<Component>();
    type.Field("terrain", &GroundShadows::m_terrain).Field("map", &GroundShadows::m_map);
}

float GroundShadows::SunVisibility(Vector3 position) const {
    if (!m_terrain || !m_map || !IsFinite(position))
        return 1.0f;
    const Spot spot = m_terrain->Locate(position);
    const Image& map = m_map->GetImage();
    // The map must have been painted over this same PisteArea, or the lookup lands elsewhere.
    const glm::ivec2 texel = PisteArea(*m_terrain).ToTexels(spot);

    // A stretch of the way is averaged, or the rider would flicker past each trunk.
    constexpr int kReach = 4;
    float exposure = 0.0f;
    for (int row = texel.y - kReach; row < texel.y + kReach; ++row)
        exposure +=
            map.At(Clamp(texel.x, 0, map.Width() - 1), Clamp(row, 0, map.Height() - 1)).ToColor().r / (2 * kReach);
    const float altitude = position.y - m_terrain->Point(spot).y;
    // The map holds the shade at ground level, so a rider fades into full sun from 2 to 6 m up.
    return std::max(InverseLerp(0.1f, 0.65f, exposure), SmoothStep(2.0f, 6.0f, altitude));
}
