/*
 * Paints the two pictures that the snow is lit by. For the piste, LightPiste works out sun, open
 * sky, rock and grooming on a coarser grid, AddTreeWells darkens that grid, and the cast shadows
 * are multiplied in at full resolution. The massif's map is painted in one pass, without the
 * shadows of trees. Both use CloudShade and kShadowDepth, so a change to either moves both maps
 * together.
 */
#include "builders/course/GroundMap.h"

#include "builders/course/CastShadows.h"
#include "builders/scenery/Noise.h"
#include "engine/render/assets/Image.h"

namespace {

constexpr float kPisteHalfWidth = 64.0f;
constexpr float kShadowDepth = 0.88f;

// 0 on slopes with a normal.y of 0.8 or more, about 37 degrees, and 1 from 0.5 down, which is 60
// degrees.
float Bareness(Vector3 normal) {
    return SmoothStep(0.8f, 0.5f, normal.y);
}

/// Tips the normal as if the snow had waves of about that length, too low to be worth triangles.
Vector3 Rippled(Vector3 normal, Vector3 point, float wavelength, float strength) {
    const Vector2 place = Vector2(point.x, point.z) / wavelength;
    // The offset reads another part of the noise, so that the tilts in x and z do not rise and
    // fall together.
    return Normalized(normal + strength * Vector3(Noise(place), 0.0f, Noise(place + 31.7f)));
}

Vector4 LightPiste(const Terrain& terrain, const Relief& relief, const Sunlight& sun, int column, int row) {
    const Spot spot = relief.Area().FromTexels(Vector2(column, row) + 0.5f);
    const Vector3 point = relief.Point(column, row);
    const Vector3 normal = relief.Normal(column, row);
    const float beyond = terrain.BeyondEdge(spot);
    // Runs from 0 at 0.8 m outside the edge to 1 at 0.8 m inside it; `beyond` is negative on the
    // piste.
    const float groomed = SmoothStep(0.8f, -0.8f, beyond);

    const float steep = Bareness(normal);
    const Vector3 surface =
        Rippled(Rippled(normal, point, 11.0f, 0.13f), point, 3.1f, Lerp(0.2f, 0.05f, groomed) + 0.6f * steep);
    // Snow lodges on the ledges of a cliff.
    const float bare = steep > 0.0f ? steep * (0.72f + 0.55f * Noise({spot.along / 7.0f, point.y / 2.6f})) : 0.0f;
    // Each pass of the groomer leaves a lane that takes the light a little differently.
    const float lanes = 1.0f + 0.1f * groomed * Noise({spot.across / 2.3f, spot.along / 70.0f});
    const float sunshine = Lerp(1.0f - kShadowDepth, 1.0f, relief.Sunshine(column, row, sun.direction));
    // Subtracting normal.z leaves just the tilt that the ripples added, so the mountain's own
    // slope does not count here.
    const float openness =
        0.9f - 0.16f * relief.Hollowness(column, row, 4) + 0.35f * (surface.y - 0.97f) + 0.3f * (surface.z - normal.z);
    return {sun.Exposure(surface) * sunshine * lanes * CloudShade(point), Clamp(openness, 0.5f, 1.0f), bare, groomed};
}

/// Darkens the hollow under each tree.
void AddTreeWells(Grid<Vector4>& light, const GroundArea& area, const ShadowCasters& casters) {
    for (const ShadowCasters::Tree& tree : casters.trees) {
        // The grid's indices stand for texel centres, which lie half a texel in from where
        // ToTexels starts to count.
        const Vector2 centre = area.ToTexels(tree.spot) - 0.5f;
        const float reach = 1.4f * tree.radius / area.texel;
        // Adding 1 before the cut to whole numbers finds the texels within reach: a centre of 10.3
        // and a reach of 1.4 visit columns 9 to 11. The limits crop a well at the border, and a
        // tree far outside the map gives an empty loop.
        const glm::ivec2 first = glm::max(centre - reach + 1.0f, Vector2(0.0f));
        const glm::ivec2 end = glm::min(centre + reach + 1.0f, Vector2(light.Columns(), light.Rows()));
        for (int row = first.y; row < end.y; ++row) {
            for (int column = first.x; column < end.x; ++column) {
                const float depth = SmoothStep(reach, 0.0f, Distance(Vector2(column, row), centre));
                light.At(column, row) *= Vector4(1.0f - 0.6f * depth, 1.0f - 0.4f * depth, 1.0f, 1.0f);
            }
        }
    }
}

template <class Function>
Image PaintArea(const GroundArea& area, const Function& texelAt) {
    Image image(area.Columns(), area.Rows());
    ParallelFor(image.Height(), [&](int row) {
        for (int column = 0; column < image.Width(); ++column) {
            const Vector4 texel = texelAt(column, row);
            image.At(column, row) = Pixel::From({texel.x, texel.y, texel.z, texel.w});
        }
    });
    return image;
}

} // namespace

float CloudShade(Vector3 point) {
    return 1.0f - 0.38f * SmoothStep(0.05f, 0.5f, Noise({point.x / 75.0f, point.z / 48.0f}));
}

GroundArea PisteArea(const Terrain& terrain) {
    const float end = terrain.Length() + CentreLine::kRunOut + 20.0f;
    // The end is rounded up to a multiple of 64 m, which keeps the rows whole both here and at the
    // doubled texel: an end of 1000 m becomes 1024 m, hence 2176 rows, or 1088 coarse ones.
    return {-kPisteHalfWidth, kPisteHalfWidth * std::ceil(end / kPisteHalfWidth), kPisteHalfWidth, 0.5f};
}

GroundArea MassifArea(const Terrain& terrain) {
    return {-CentreLine::kLeadIn, PisteArea(terrain).lastAlong + 768.0f, 960.0f, 5.0f};
}

Image PaintPisteMap(const Terrain& terrain, const Sunlight& sun, const ShadowCasters& casters) {
    const GroundArea area = PisteArea(terrain);
    GroundArea coarse = area;
    coarse.texel *= 2.0f;
    const Relief relief(terrain, coarse);
    auto light = Grid<Vector4>::Compute(coarse.Columns(), coarse.Rows(), [&](int column, int row) {
        return LightPiste(terrain, relief, sun, column, row);
    });
    AddTreeWells(light, coarse, casters);

    const Grid<float> shadows = CastShadows(terrain, relief, area, sun.direction, casters);
    return PaintArea(area, [&](int column, int row) {
        // Converts between texel centres, as (column + 0.5) / 2 - 0.5: columns 0 and 1 read the
        // coarse grid at -0.25 and 0.25, either side of its first centre.
        Vector4 texel = light.Sample(Vector2(column, row) / 2.0f - 0.25f);
        texel.x *= 1.0f - kShadowDepth * shadows.Get(column, row);
        return texel;
    });
}

Image PaintMassifMap(const Terrain& terrain, const Sunlight& sun) {
    const GroundArea area = MassifArea(terrain);
    const Relief relief(terrain, area);
    return PaintArea(area, [&](int column, int row) {
        const Spot spot = area.FromTexels(Vector2(column, row) + 0.5f);
        const Vector3 point = relief.Point(column, row);
        const Vector3 normal = Rippled(relief.Normal(column, row), point, 17.0f, 0.1f);
        // Near the piste, the light must agree with that of its own map, which knows nothing of the hills.
        const float remote = SmoothStep(0.0f, 120.0f, std::abs(spot.across) - kPisteHalfWidth);
        const float woodland = terrain.Woodland(spot, point) * (1.0f - Bareness(normal));
        const float sunshine = (1.0f - kShadowDepth * remote * (1.0f - relief.Sunshine(column, row, sun.direction))) *
                               (1.0f - 0.6f * woodland);
        const float openness = Clamp(0.88f - 0.03f * relief.Hollowness(column, row, 4), 0.6f, 1.0f);
        const float farFromPiste = SmoothStep(20.0f, 110.0f, terrain.BeyondEdge(spot));
        return Vector4(sun.Exposure(normal) * sunshine * CloudShade(point), openness, Bareness(normal),
                       woodland * farFromPiste);
    });
}
