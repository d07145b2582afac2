#pragma once

#include <optional>
#include <string>

#include "engine/render/assets/Mesh.h"

class CollisionMesh;
class Json;

/// A hut, a pylon, a rock: a thing put together from simple shapes, as docs/courses.md describes.
class Model : public Asset {
public:
    /// A light that dazzles the lens.
    struct Lamp {
        Vector3 at;
        std::string flare; ///< the path of its template
    };

    static constexpr std::string_view kFolder = "Scenery/Models/";

    static std::shared_ptr<Model> FromJson(const Json& json);
    /// By its name within kFolder. Throws ContentError.
    static std::shared_ptr<Model> Find(std::string_view name);

    /// A copy in which the parts marked "tinted" have that colour.
    MeshData Tinted(Color tint) const;

    MeshData mesh;
    std::shared_ptr<CollisionMesh> collision; ///< null when no part is solid
    std::string layer;                        ///< decides how far away it is still drawn
    float clearing = 0.0f;                    ///< radius kept free of trees
    /// The least environment geometry quality that shows it, by its name; empty for every quality. Not for solid
    /// models or lamps, whose colliders and flares stay whatever the quality.
    std::string minQuality;
    bool followsSlope = false; ///< or stands upright
    std::optional<Lamp> lamp;

private:
    std::vector<bool> m_tinted; ///< for each vertex
};
