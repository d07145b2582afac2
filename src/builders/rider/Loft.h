#pragma once

#include "engine/core/Reflection.h"

struct MeshData;
class Skeleton;

/// One cross-section of a Loft. In content: [x, y, z, halfWidth, halfDepth, "joints", shade]. The joints share the ring
/// equally, so "chest chest neck" is two thirds chest. The shade darkens creases and hollows, and may be left out.
struct LoftRing {
    static LoftRing FromJson(const Json& json);

    Vector3 center = kZero;
    float halfWidth = 0.0f;
    float halfDepth = 0.0f;
    std::vector<std::string> joints;
    float shade = 1.0f;
};

/// A skin stretched over a row of rings: a sleeve, a helmet, a strap. A ring of no size closes an end.
///
/// Across its patch of the texture runs the way round, with the front in the middle; down it run the rings, evenly.
struct Loft {
    static void Describe(TypeBuilder<Loft>& type);

    std::vector<LoftRing> rings;
    int sides = 8;
    Vector4 patch{0.0f, 0.0f, 1.0f, 1.0f}; ///< left, top, width and height, in texture units
    Vector3 axis = kZero;                  ///< what every ring faces along; zero to follow the path of their centres
    Vector3 front = kForward;              ///< the direction of the rings' depth
    float squareness = 0.0f;               ///< from 0 for ellipses to 1 for rectangles
    float folds = 0.0f;                    ///< how deep the cloth creases, as a share of the radius
    Vector3 origin = kZero;                ///< the rings are turned by `turn`, then moved here
    Vector3 turn = kZero;
    bool padded = false; ///< grows with the wearer's bulk
    bool paired = false; ///< modelled on the right, and worn on the left as well
};

/// Adds the loft to `mesh`. With a skeleton it is skinned to that skeleton's joints, by their indices.
void AppendLoft(MeshData& mesh, const Loft& loft, const Skeleton* skeleton = nullptr, float bulk = 1.0f);
