/*
 * Reads a model from JSON and bakes its parts into one mesh. For each part, SketchPart makes the
 * shape once, and PlaceCopies repeats and mirrors it. Model::FromJson then appends the result to
 * the visible mesh and, for solid parts, to the collision mesh as well. A part may itself be
 * another model, fetched through Model::Find. The tint flags are gathered in vertex order
 * alongside, so that Tinted can recolour a copy of the mesh later.
 */
#include "builders/scenery/Model.h"

#include "builders/scenery/Lettering.h"
#include "builders/scenery/MeshSketch.h"
#include "engine/core/Reflection.h"
#include "engine/physics/CollisionMesh.h"

namespace {

enum class Shape { Box, Tube, Ball, Boulder, Cloth, Text, Model };

// The argument only picks the overload. The strings are the names that the JSON uses.
EnumNames DescribeEnum(Shape) {
    return {{"Box", Shape::Box},     {"Tube", Shape::Tube}, {"Ball", Shape::Ball},  {"Boulder", Shape::Boulder},
            {"Cloth", Shape::Cloth}, {"Text", Shape::Text}, {"Model", Shape::Model}};
}

// The paint is the base, so that SketchPart can hand a whole part to the sketch as its paint.
struct Part : Paint {
    static void Describe(TypeBuilder<Part>& type) {
        type.Field("shape", &Part::shape).Field("at", &Part::at).Field("rotation", &Part::rotation);
        type.Field("size", &Part::size).Field("taper", &Part::taper).Field("path", &Part::path);
        type.Field("radius", &Part::radius).Field("sides", &Part::sides).Field("text", &Part::text);
        type.Field("model", &Part::model).Field("seed", &Part::seed);
        type.Field("count", &Part::count)
            .Field("step", &Part::step)
            .Field("spin", &Part::spin)
            .Field("mirror", &Part::mirror);
        type.Field("color", &Part::color).Field("snow", &Part::snow).Field("glow", &Part::glow);
        type.Field("gloss", &Part::gloss).Field("flutter", &Part::flutter);
        type.Field("tinted", &Part::tinted).Field("solid", &Part::solid);
    }

    Shape shape = Shape::Box;
    Vector3 at;
    Vector3 rotation;
    // Its meaning depends on the shape: a text takes its height from y and its depth from z, a
    // cloth uses x and y, a nested model is scaled by it, and a tube ignores it.
    Vector3 size = kOne;
    // A box uses both. A tube uses x for its far end, and only if its path has two points.
    Vector2 taper{1.0f};
    std::vector<Vector3> path;
    float radius = 0.1f;
    int sides = 6;
    std::string text;
    std::string model;
    int seed = 0;
    // `step` and `spin` are multiplied by the number of the copy, so copy 0 stays where `at` and
    // `rotation` put it.
    int count = 1;
    Vector3 step;
    Vector3 spin;
    bool mirror = false;
    bool tinted = false;
    bool solid = false;
};

struct Blueprint {
    static void Describe(TypeBuilder<Blueprint>& type) {
        type.Field("layer", &Blueprint::layer).Field("clearing", &Blueprint::clearing);
        type.Field("followsSlope", &Blueprint::followsSlope).Field("parts", &Blueprint::parts);
        type.Field("flare", &Blueprint::flare).Field("flareAt", &Blueprint::flareAt);
        type.Field("minQuality", &Blueprint::minQuality);
    }

    std::string layer = "terrain_deco_medium";
    std::string minQuality;
    float clearing = 0.0f;
    bool followsSlope = false;
    std::vector<Part> parts;
    std::string flare;
    Vector3 flareAt;
};

void SketchTube(MeshSketch& sketch, const Part& part) {
    if (part.path.size() < 2 || part.sides < 3)
        throw ContentError("a tube needs a path of two points or more, and three sides or more");
    // Only a straight tube can narrow: radius 0.1 with a taper of 0.5 ends at 0.05. Longer paths
    // keep one radius.
    if (part.path.size() == 2)
        sketch.Tube(part.path[0], part.path[1], part.radius, part.radius * part.taper.x, part.sides);
    else
        sketch.Pipework(part.path, part.radius, part.sides);
}

MeshData SketchPart(const Part& part) {
    MeshSketch sketch{.paint = part};
    switch (part.shape) {
    case Shape::Box: sketch.Box(part.size, part.taper); break;
    case Shape::Tube: SketchTube(sketch, part); break;
    // Too few sides are raised to 3 here, where a tube would throw.
    case Shape::Ball: sketch.Ball(part.size, std::max(part.sides, 3)); break;
    case Shape::Boulder: sketch.Boulder(part.size, part.seed); break;
    case Shape::Cloth: sketch.Cloth(part.size); break;
    case Shape::Text: SketchText(sketch, part.text, part.size.y, part.size.z); break;
    // The nested mesh arrives with its colours and other paint baked in, so this part's own paint
    // has no effect on it.
    case Shape::Model: sketch.data.Append(Model::Find(part.model)->mesh, Compose(kZero, kIdentity, part.size)); break;
    }
    // A member is not moved out by a plain return, which would copy all the arrays.
    return std::move(sketch.data);
}

/// The same on the other side of the yz plane.
MeshData Mirrored(MeshData mesh) {
    for (Vector3& position : mesh.positions)
        position.x = -position.x;
    for (Vector3& normal : mesh.normals)
        normal.x = -normal.x;
    // Mirroring turns the triangles inside out. Reading the list backwards makes a, b, c into c,
    // b, a, which turns them back. The vertices keep their order, which the tint flags rely on.
    std::ranges::reverse(mesh.indices);
    return mesh;
}

MeshData PlaceCopies(const Part& part) {
    const MeshData shape = SketchPart(part);
    MeshData copies;
    for (int copy = 0; copy < part.count; ++copy) {
        const float number = static_cast<float>(copy);
        const Quaternion spin = FromEuler(part.spin * number);
        // The spin turns `at` as well, so copies circle the model's origin, and the step is added
        // unspun. Without spin, `at` (2, 0, 0) and `step` (0, 0, 3) put copy 2 at (2, 0, 6).
        copies.Append(shape, Compose(spin * part.at + part.step * number, spin * FromEuler(part.rotation), kOne));
    }
    // Mirrored takes its argument by value, so it works on a copy while `copies` grows.
    if (part.mirror)
        copies.Append(Mirrored(copies));
    return copies;
}

} // namespace

std::shared_ptr<Model> Model::FromJson(const Json& json) {
    const auto blueprint = ::FromJson<Blueprint>(json);
    auto model = std::make_shared<Model>();
    model->layer = blueprint.layer;
    model->clearing = blueprint.clearing;
    model->minQuality = blueprint.minQuality;
    model->followsSlope = blueprint.followsSlope;
    if (!blueprint.flare.empty())
        model->lamp = Lamp{blueprint.flareAt, blueprint.flare};

    MeshData solid;
    for (const Part& part : blueprint.parts) {
        const MeshData copies = PlaceCopies(part);
        // A nested model brings one flag per vertex and any other part a single one. The modulo
        // below repeats them for each copy: with 100 flags, vertex 250 takes flag 50. An empty
        // model has no flags, but no vertices to ask for them either.
        const std::vector<bool> tinted =
            part.shape == Shape::Model ? Find(part.model)->m_tinted : std::vector{part.tinted};
        for (std::size_t vertex = 0; vertex < copies.positions.size(); ++vertex)
            model->m_tinted.push_back(tinted[vertex % tinted.size()]);
        model->mesh.Append(copies);
        // The part's own mark decides this, even for a nested model, whose collision mesh is not
        // looked at.
        if (part.solid)
            solid.Append(copies);
    }
    if (!solid.indices.empty())
        model->collision = std::make_shared<CollisionMesh>(std::move(solid.positions), std::move(solid.indices));
    // Checked on the finished collision mesh, so a solid part without triangles does not count.
    if (model->collision && !model->minQuality.empty())
        throw ContentError("a solid model is there at every quality: it cannot have a minQuality");
    if (model->lamp && !model->minQuality.empty())
        throw ContentError("a lamp's flare is there at every quality: it cannot have a minQuality");
    return model;
}

std::shared_ptr<Model> Model::Find(std::string_view name) {
    return Resources::Require<Model>(std::string(kFolder).append(name));
}

MeshData Model::Tinted(Color tint) const {
    MeshData copy = mesh;
    // The flags match the vertices one to one, because FromJson adds both in the same order.
    for (std::size_t vertex = 0; vertex < m_tinted.size(); ++vertex) {
        if (m_tinted[vertex])
            copy.colors[vertex] = Pixel::From(copy.colors[vertex].ToColor() * tint);
    }
    return copy;
}
