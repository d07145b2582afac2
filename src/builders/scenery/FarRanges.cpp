/*
 * Paints the land of a sky panorama one column at a time. The constructor samples the heights
 * once, on rings that lie further apart with distance. PaintColumn then walks a column's rings
 * from near to far and paints only what rises above the land already drawn, with colours from
 * Shade. Distances and headings must be filled before the heights, which several threads compute
 * from them.
 */
#include "builders/scenery/FarRanges.h"

#include "builders/scenery/Noise.h"

namespace {
// Metres.
constexpr float kEyeHeight = 1500.0f;
constexpr float kNearest = 2600.0f;
constexpr float kFarthest = 32000.0f;
constexpr float kRangeSpacing = 8600.0f;
constexpr float kHazeDepth = 25000.0f;
constexpr Vector2 kVolcano{-2200.0f, 13000.0f};
constexpr float kVolcanoRadius = 3500.0f;
constexpr int kRings = 420;

/// From 0 to 1 at the crater, with gullies running down from it.
float VolcanoAt(Vector2 offset) {
    // The cut at 1 leaves a flat crater about 460 m in radius, where 1.14 * exp(-r / 3500) falls
    // to 1.
    const float cone = std::min(1.14f * std::exp(-Length(offset) / kVolcanoRadius), 1.0f);
    if (cone < 0.1f)
        return cone;
    // Noise over the direction alone is the same all the way down, which makes lines that run
    // downhill; the offset lets them wander.
    const float gullies = std::abs(Noise(Normalized(offset) * 6.0f + offset / 2500.0f)) + 0.5f * Noise(offset / 450.0f);
    return cone * (1.0f + 0.04f * (1.15f - cone) * gullies);
}

} // namespace

FarRanges::FarRanges(const SkySettings& sky, const Daylight& daylight)
    : m_sky(sky), m_daylight(daylight), m_toSun(daylight.ToSun()) {
    // Each ring is about 0.6 % further out than the last: steps of some 16 m at the near end and
    // 190 m at the far one.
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
    const Vector2 lattice = place / kRangeSpacing + 7.7f * static_cast<float>(m_sky.seed);
    const float ridges = RidgedNoise(lattice, 7, m_sky.roughness);
    // Foothills first and the highest last, so that each range shows above the one before it.
    float stature = 0.45f * SmoothStep(kNearest, 1.5f * kNearest, distance);
    stature += 0.55f * SmoothStep(kNearest, 13000.0f, distance) + 0.6f * InverseLerp(13000.0f, kFarthest, distance);
    stature *= 1.0f + 0.35f * Noise(lattice * 0.7f + 3.0f);
    // A valley winds on from the foot of the course, which opens the view ahead.
    const float offValley = std::abs(place.x - 900.0f * std::sin(place.y / 2600.0f));
    // At 9000 m ahead, land on the valley's line keeps 35 % of its stature, and at 19000 m all of
    // it.
    stature *=
        Lerp(0.35f, 1.0f, SmoothStep(0.0f, 3400.0f, offValley) + InverseLerp(9000.0f, 19000.0f, std::abs(place.y)));

    // The square sharpens the crests: ridges of 1 give 1.1, but 0.5 gives only 0.41.
    const float height = m_sky.peakHeight * stature * ridges * (0.55f + 0.55f * ridges);
    return m_sky.volcanoHeight > 0.0f ? std::max(height, m_sky.volcanoHeight * VolcanoAt(place - kVolcano)) : height;
}

float FarRanges::Height(int column, int ring) const {
    // Columns go round, so -1 is the last one; rings stop at the first and the last.
    return m_heights.Get(ring, (column + Panorama::kWidth) % Panorama::kWidth);
}

Vector3 FarRanges::Normal(int column, int ring, int reach) const {
    const float outwardStep = m_distances[ring] * (m_distances[1] / m_distances[0] - 1.0f);
    // The width of two columns. Heights are compared over 2 * reach rings but 4 * reach columns,
    // so both slopes are divided by 2 * reach.
    const float sidewaysStep = m_distances[ring] * 4.0f * kPi / Panorama::kWidth;
    const float outward = (Height(column, ring + reach) - Height(column, ring - reach)) / outwardStep;
    const float sideways = (Height(column + 2 * reach, ring) - Height(column - 2 * reach, ring)) / sidewaysStep;
    const Vector2 heading = m_headings[column];
    const Vector2 slope =
        (heading * outward + Vector2(heading.y, -heading.x) * sideways) / static_cast<float>(2 * reach);
    return Normalized(Vector3(-slope.x, 0.8f, -slope.y));
}

Vector3 FarRanges::Shade(int column, int ring, Vector3 haze) const {
    const float distance = m_distances[ring];
    const Vector2 place = m_headings[column] * distance;
    const float height = Height(column, ring);
    const Vector3 normal = Normal(column, ring, 1);
    const Vector3 broadNormal = Normal(column, ring, 7);
    // The broad lie of the land has a say, so that a peak has one sunny face and one shaded. The sun is drawn round
    // towards the viewer, or all that lies under it would be in shade.
    const Vector3 away(m_headings[column].x, 0.0f, m_headings[column].y);
    const Vector3 toSun = Normalized(m_toSun - 0.7f * away * Clamp01(Dot(away, m_toSun)));
    const float light = SmoothStep(0.1f, 0.68f, Dot(0.7f * normal + 0.4f * broadNormal, toSun));
    const float speckle = Noise((place + height) / 55.0f);
    const float ledges = Noise({(place.x + place.y) / 420.0f, height / 45.0f});
    // Above zero in a hollow, which holds snow: land 10 m higher on both sides at 5000 m gives
    // 0.004, which adds 0.088 to `holding`.
    const float gully = (Height(column - 5, ring) + Height(column + 5, ring) - 2.0f * height) / distance;
    const float holding =
        normal.y - 0.3f * broadNormal.y + 0.05f * speckle + 0.13f * ledges + Clamp(22.0f * gully, -0.12f, 0.3f);
    // The edges run from high to low: no bare rock from 0.33 up, and nothing but rock from 0.25
    // down.
    const float bare = SmoothStep(0.33f, 0.25f, holding);
    const float wooded =
        SmoothStep(60.0f, -160.0f, height - m_sky.treeLine + 330.0f * Noise(place / 520.0f) + 130.0f * speckle);

    const Vector3 snow = Lerp(0.78f * m_daylight.snowShade.Rgb(), m_sky.peakLight.Rgb(), light);
    Vector3 color = Lerp(snow, m_daylight.rock.Rgb() * snow * Lerp(0.8f, 1.05f, light), 0.9f * bare);
    color = Lerp(color, m_daylight.forest.Rgb() * Lerp(0.8f, 1.3f, light), wooded * (0.78f + 0.2f * speckle));

    const float valleyMist = 1.0f + 2.4f * SmoothStep(1200.0f, 0.0f, height);
    // At 25000 m, high land is 63 % hazed, and land at height 0, where the mist counts 3.4 times,
    // 97 %.
    const float depth = 1.0f - std::exp(-distance * valleyMist / kHazeDepth);
    // Near air is bluer than the horizon.
    return Lerp(color, Lerp(m_sky.middle.Rgb(), haze, 0.15f + 1.05f * depth), depth);
}

FarRanges::Column FarRanges::PaintColumn(int column, Vector3 haze) const {
    Column land{};
    float skyline = Panorama::kHeight; // rows below it are painted
    float previousRow = skyline;
    Vector3 previousColor;
    bool previousSeen = false;
    for (int ring = 0; ring < kRings; ++ring) {
        const float elevation = kRadToDeg * std::atan((Height(column, ring) - kEyeHeight) / m_distances[ring]);
        const float row = Panorama::RowOfElevation(elevation - Panorama::kHorizonDip);
        const bool seen = row < skyline;
        if (seen) {
            const Vector3 color = Shade(column, ring, haze);
            for (int texel = static_cast<int>(row); static_cast<float>(texel) < skyline; ++texel) {
                const float top = static_cast<float>(texel);
                // Shares of a texel add up: a ring at row 100.3 covers 0.7 of texel 100, and a
                // later one at 99.8 the other 0.3.
                const float cover = std::min(top + 1.0f, skyline) - std::max(top, row);
                // Colours blend towards the ring before only if that one was seen; otherwise this
                // is a new crest, and its edge stays sharp.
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
