#pragma once

#include "builders/course/Terrain.h"
#include "builders/scenery/Grid.h"

/// The part of the mountain that a picture covers, with a column for each step across and a row for each step along.
struct GroundArea {
    float firstAlong = 0.0f;
    float lastAlong = 0.0f;
    float halfWidth = 0.0f;
    float texel = 1.0f; ///< metres

    int Columns() const { return RoundToInt(2.0f * halfWidth / texel); }
    int Rows() const { return RoundToInt((lastAlong - firstAlong) / texel); }
    Vector2 Uv(Spot spot) const {
        return {0.5f + 0.5f * spot.across / halfWidth, (spot.along - firstAlong) / (lastAlong - firstAlong)};
    }
    /// The first texel spans 0..1 each way.
    Vector2 ToTexels(Spot spot) const { return Vector2(spot.across + halfWidth, spot.along - firstAlong) / texel; }
    Spot FromTexels(Vector2 texels) const { return {firstAlong + texels.y * texel, texels.x * texel - halfWidth}; }
};

/// The piste with its banks, in fine detail.
GroundArea PisteArea(const Terrain& terrain);
/// The whole mountain.
GroundArea MassifArea(const Terrain& terrain);

/// What throws shadows on the piste.
struct ShadowCasters {
    struct Tree {
        std::shared_ptr<const Mesh> mesh;
        Matrix4 toWorld;
        Spot spot;
        float radius;
    };

    std::vector<std::shared_ptr<const Mesh>> meshes; ///< in world space
    std::vector<Tree> trees;
};

/// The share of the sun that the clouds let through. Their soft patches keep an open slope from looking blank.
float CloudShade(Vector3 point);

// The pictures that the snow shader reads. Red is the exposure to the sun, green the share of the sky that is open,
// blue is bare rock, and alpha is groomed snow on the piste's map and forest on the massif's.

Image PaintPisteMap(const Terrain& terrain, const Sunlight& sun, const ShadowCasters& casters);
Image PaintMassifMap(const Terrain& terrain, const Sunlight& sun);
