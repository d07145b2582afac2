/*
 * Paints the sky panorama on the CPU and makes the dome that shows it. Paint first works out the
 * air on a coarse grid, then fills the image column by column, laying the far ranges over that
 * air. ElevationOfRow, RowOfElevation and HeadingOfColumn fix how pixels map to directions. Paint
 * and MakeDome both go through them, so the picture fits the dome only while the two row functions
 * remain each other's inverse.
 */
#include "builders/scenery/Sky.h"

#include "builders/scenery/FarRanges.h"
#include "builders/scenery/Grid.h"
#include "builders/scenery/MeshSketch.h"
#include "builders/scenery/Noise.h"

void SkySettings::Describe(TypeBuilder<SkySettings>& type) {
    type.Field("zenith", &SkySettings::zenith)
        .Field("middle", &SkySettings::middle)
        .Field("sunGlow", &SkySettings::sunGlow);
    type.Field("peakLight", &SkySettings::peakLight);
    type.Field("cloudLit", &SkySettings::cloudLit).Field("cloudShade", &SkySettings::cloudShade);
    type.Field("cloudCover", &SkySettings::cloudCover).Field("peakHeight", &SkySettings::peakHeight);
    type.Field("roughness", &SkySettings::roughness).Field("treeLine", &SkySettings::treeLine);
    type.Field("volcanoHeight", &SkySettings::volcanoHeight).Field("seed", &SkySettings::seed);
}

namespace Panorama {
namespace {

constexpr float kBandTop = 20.0f; // degrees
constexpr float kBandBottom = -28.0f;
// These 112 rows cover 70 degrees, 1.6 rows to the degree. The other 528 cover 48 degrees at 11 to
// the degree, close to the 11.4 columns to the degree.
constexpr float kRowsAboveBand = 112.0f;
/// The air is smooth enough to be worked out at a fraction of the size.
constexpr int kAirCoarseness = 2;
constexpr float kSunRadius = 1.5f * kDegToRad;

struct Air {
    const SkySettings& sky;
    const Daylight& daylight;
    // Initialised from `daylight`, so it must be declared after it.
    Vector3 toSun = daylight.ToSun();

    Vector3 ColorTowards(Vector3 direction) const {
        // Height above the painted horizon, which lies 6 degrees down. For such small angles the
        // sine and the angle in radians are nearly the same.
        const float rise = std::max(direction.y + kHorizonDip * kDegToRad, 0.0f);
        // The haze gives way quickly: at a rise of 0.1 three quarters of it have gone.
        Vector3 color = Lerp(daylight.haze.Rgb(), sky.middle.Rgb(), 1.0f - std::exp(-rise * 14.0f));
        color = Lerp(color, sky.zenith.Rgb(), SmoothStep(0.03f, 0.7f, rise));
        // Between unit vectors the distance is close to the angle in radians, so it can be
        // compared with kSunRadius.
        const float fromSun = Distance(direction, toSun);
        color = Lerp(color, sky.sunGlow.Rgb(), 0.9f * std::exp(-fromSun * 3.2f));
        if (rise > 0.0f)
            color = Clouded(color, {direction.x, rise, direction.z});
        // The edges are given in falling order: the disc is full within 0.8 of the radius and gone
        // at 1.2. The last term is the halo round it.
        return color + SmoothStep(1.2f * kSunRadius, 0.8f * kSunRadius, fromSun) + 0.6f * std::exp(-fromSun * 16.0f);
    }

    Vector3 Clouded(Vector3 clear, Vector3 direction) const {
        // Projects the direction onto a flat layer of cloud, which crowds the clouds together
        // towards the horizon. The 0.16 keeps the division finite there, and the seed slides the
        // whole pattern.
        const Vector2 overhead =
            Vector2(direction.x, direction.z) * 1.5f / (direction.y + 0.16f) + static_cast<float>(sky.seed);
        // More cover lowers the bar: 0.4 leaves 0.15 for the noise to exceed.
        const float threshold = 0.55f - sky.cloudCover;
        const float thickness = FractalNoise(overhead, 5) - threshold;
        if (thickness <= 0.0f)
            return clear;
        // The side that is lit is the one where the cloud thins out upwards and towards the sun.
        const Vector2 litSide = 0.12f * Vector2(toSun.x, toSun.z) - 0.2f * Vector2(direction.x, direction.z);
        // Three octaves are enough for soft shading. The same threshold makes it a thickness like
        // the one above.
        const float shadow = FractalNoise(overhead + litSide, 3) - threshold;
        const Vector3 cloud = Lerp(sky.cloudLit.Rgb(), sky.cloudShade.Rgb(), SmoothStep(-0.05f, 0.5f, shadow));
        // Clouds let a little sky through even at their thickest, have soft rims, and melt into
        // the haze just above the horizon.
        return Lerp(clear, cloud, 0.92f * SmoothStep(0.0f, 0.24f, thickness) * SmoothStep(0.0f, 0.09f, direction.y));
    }
};

Vector3 Direction(Vector3 heading, float elevation) {
    return heading * std::cos(elevation * kDegToRad) + kUp * std::sin(elevation * kDegToRad);
}

} // namespace

float ElevationOfRow(float row) {
    // Row 56 looks up at 55 degrees, row 112 at 20 and row 376 at -4. Both branches give 20
    // degrees at the seam.
    if (row < kRowsAboveBand)
        return glm::mix(90.0f, kBandTop, row / kRowsAboveBand);
    return glm::mix(kBandTop, kBandBottom, (row - kRowsAboveBand) / (kHeight - kRowsAboveBand));
}

float RowOfElevation(float degrees) {
    // The inverse of ElevationOfRow, so a change to one needs the same in the other. The painted
    // horizon, at -6 degrees, falls on row 398.
    if (degrees > kBandTop)
        return kRowsAboveBand * InverseLerp(90.0f, kBandTop, degrees);
    return Lerp(kRowsAboveBand, kHeight, InverseLerp(kBandTop, kBandBottom, degrees));
}

Vector3 HeadingOfColumn(float column) {
    // The middle column looks along +z, and columns 0 and kWidth both look along -z.
    const float angle = 2.0f * kPi * (column / kWidth - 0.5f);
    return {std::sin(angle), 0.0f, std::cos(angle)};
}

Image Paint(const SkySettings& sky, const Daylight& daylight) {
    const Air air{sky, daylight};
    // The air is worked out to 3 degrees below the painted horizon, which makes 215 coarse rows.
    // Further down `rise` stays 0 and little changes.
    const int rowsOfAir = static_cast<int>(RowOfElevation(-kHorizonDip - 3.0f)) / kAirCoarseness;
    // The extra column is the neighbour that the last pixels blend with: column 4095 samples at
    // 2047.5.
    const auto backdrop = Grid<Vector3>::Compute(kWidth / kAirCoarseness + 1, rowsOfAir, [&](int column, int row) {
        const Vector2 texel = Vector2(column, row) * static_cast<float>(kAirCoarseness);
        return air.ColorTowards(Direction(HeadingOfColumn(texel.x), ElevationOfRow(texel.y)));
    });

    const FarRanges ranges(sky, daylight);
    Image image(kWidth, kHeight);
    constexpr int kColumnsPerJob = 32;
    // Each job writes only to its own 32 columns, so the image needs no lock. The width must be a
    // multiple of 32 or the last columns stay unpainted.
    ParallelFor(kWidth / kColumnsPerJob, [&](int job) {
        for (int column = job * kColumnsPerJob; column < (job + 1) * kColumnsPerJob; ++column) {
            const auto behind = [&](int row) {
                return backdrop.Sample(Vector2(column, row) / static_cast<float>(kAirCoarseness));
            };
            const FarRanges::Column land = ranges.PaintColumn(column, behind(kHeight));
            for (int row = 0; row < kHeight; ++row) {
                Vector3 color = land[row];
                // The land's colour is already multiplied by its alpha, so only the air is
                // weighted here. Where the land is opaque the sample is skipped.
                if (land[row].a < 0.999f)
                    color += behind(row) * (1.0f - land[row].a);
                image.At(column, row) = Pixel::From({color.r, color.g, color.b});
            }
        }
    });
    return image;
}

std::shared_ptr<Mesh> MakeDome() {
    constexpr int kSegments = 24;
    // In rising order, so that the triangles face inwards. A ring has to lie at kBandTop, where
    // the rows change their spacing: a triangle across it would stretch the picture.
    const float elevations[] = {-90.0f, kBandBottom, -12.0f, 4.0f, kBandTop, 45.0f, 68.0f, 90.0f};
    MeshData dome;
    for (const float elevation : elevations) {
        // The last segment lies on the first but has u = 1 rather than 0. Sharing the vertices
        // would squeeze the whole panorama backwards into one segment.
        for (int segment = 0; segment <= kSegments; ++segment) {
            const float around = static_cast<float>(segment) / kSegments;
            dome.positions.push_back(Direction(HeadingOfColumn(around * kWidth), elevation));
            dome.uvs.emplace_back(around, RowOfElevation(elevation) / kHeight);
        }
    }
    AppendGridIndices(dome.indices, 0, kSegments + 1, std::size(elevations));
    return std::make_shared<Mesh>(std::move(dome));
}

} // namespace Panorama
