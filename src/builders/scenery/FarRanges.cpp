#include "builders/scenery/FarRanges.h"

#include "builders/scenery/Noise.h"

namespace {
// Metres.
constexpr float kEyeHeight = 1500.0f;
constexpr float kNearest = 3200.0f;
constexpr float kFarthest = 34000.0f;
constexpr float kRangeSpacing = 6500.0f;
constexpr float kHazeDepth = 21000.0f;
constexpr Vector2 kVolcano{-3000.0f, 19000.0f};
constexpr float kVolcanoRadius = 3600.0f;
constexpr int kRings = 420;
} // namespace

FarRanges::FarRanges(const SkySettings& sky, const Daylight& daylight)
    : m_sky(sky), m_daylight(daylight), m_toSun(daylight.ToSun()) {
    for (int ring = 0; ring < kRings; ++ring)
        m_distances.push_back(kNearest * std::pow(kFarthest / kNearest, static_cast<float>(ring) / kRings));
    for (int column = 0; column < Panorama::kWidth; ++column) {
        const Vector3 heading = Panorama::HeadingOfColumn(static_cast<float>(column));
        m_headings.emplace_back(heading.x, heading.z);
    }
    m_heights = Grid<float>::Compute(kRings, Panorama::kWidth, [this](int ring, int column) {
        return HeightAt(m_headings[column] * m_distances[ring], m_distances[ring]);
    });
}

float FarRanges::HeightAt(Vector2 place, float distance) const {
    const float ridges = RidgedNoise(place / kRangeSpacing + 7.7f * static_cast<float>(m_sky.seed), 7, m_sky.roughness);
    // Foothills first and the highest last, so that each range shows above the one before it.
    const float stature =
        0.42f + 0.58f * SmoothStep(kNearest, 11000.0f, distance) + 0.55f * InverseLerp(11000.0f, kFarthest, distance);
    const float height = m_sky.peakHeight * stature * ridges * (0.35f + 0.8f * ridges);
    if (m_sky.volcanoHeight == 0.0f)
        return height;
    const float cone = std::min(1.1f * std::exp(-Distance(place, kVolcano) / kVolcanoRadius), 1.0f);
    return glm::mix(height, m_sky.volcanoHeight, cone) * (1.0f + 0.2f * cone * (1.0f - cone) * (ridges - 1.0f));
}

float FarRanges::Height(int column, int ring) const {
    return m_heights.Get(ring, (column + Panorama::kWidth) % Panorama::kWidth);
}

Vector3 FarRanges::Shade(int column, int ring, Vector3 haze) const {
    const float distance = m_distances[ring];
    const Vector2 heading = m_headings[column];
    const float height = Height(column, ring);
    const float outwardStep = distance * (m_distances[1] / m_distances[0] - 1.0f);
    const float sidewaysStep = distance * 2.0f * kPi / Panorama::kWidth;
    const float outward = (Height(column, ring + 1) - Height(column, ring - 1)) / (2.0f * outwardStep);
    const float sideways = (Height(column + 2, ring) - Height(column - 2, ring)) / (4.0f * sidewaysStep);
    const Vector2 slope = heading * outward + Vector2(heading.y, -heading.x) * sideways;
    const Vector3 normal = Normalized(Vector3(-slope.x, 0.8f, -slope.y));

    const Vector2 place = heading * distance;
    const float light = SmoothStep(0.08f, 0.62f, Dot(normal, m_toSun));
    const float speckle = Noise((place + height) / 55.0f);
    const float bare = SmoothStep(0.62f, 0.5f, normal.y + 0.07f * speckle);
    const float wooded =
        SmoothStep(60.0f, -160.0f, height - m_sky.treeLine + 330.0f * Noise(place / 520.0f) + 130.0f * speckle);

    const Vector3 snow = m_daylight.SnowColor(light) * Lerp(0.86f, 1.0f, light);
    Vector3 color = Lerp(snow, m_daylight.rock.Rgb() * snow * Lerp(0.95f, 1.3f, light), 0.85f * bare);
    color = Lerp(color, m_daylight.forest.Rgb() * Lerp(0.8f, 1.3f, light), wooded * (0.78f + 0.2f * speckle));

    const float valleyMist = 1.0f + 1.3f * SmoothStep(1100.0f, 0.0f, height);
    const float depth = 1.0f - std::exp(-distance * valleyMist / kHazeDepth);
    // Near air is bluer than the horizon.
    return Lerp(color, Lerp(m_sky.middle.Rgb(), haze, 0.35f + 0.75f * depth), depth);
}

FarRanges::Column FarRanges::PaintColumn(int column, Vector3 haze) const {
    Column land{};
    float skyline = Panorama::kHeight; // rows below it are painted
    float previousRow = skyline;
    Vector3 previousColor;
    bool previousSeen = false;
    for (int ring = 0; ring < kRings; ++ring) {
        const float row =
            Panorama::RowOfElevation(kRadToDeg * std::atan((Height(column, ring) - kEyeHeight) / m_distances[ring]));
        const bool seen = row < skyline;
        if (seen) {
            const Vector3 color = Shade(column, ring, haze);
            for (int texel = static_cast<int>(row); static_cast<float>(texel) < skyline; ++texel) {
                const float top = static_cast<float>(texel);
                const float cover = std::min(top + 1.0f, skyline) - std::max(top, row);
                const float share = previousSeen ? InverseLerp(row, previousRow, top + 0.5f) : 0.0f;
                land[texel] += cover * Vector4(Lerp(color, previousColor, share), 1.0f);
            }
            skyline = row;
            previousColor = color;
        }
        previousRow = row;
        previousSeen = seen;
    }
    return land;
}
