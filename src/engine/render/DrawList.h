#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/View.h"
#include "engine/render/assets/Image.h"

class Material;
class Mesh;
class Texture;

struct DynamicVertex {
    Vector3 position; ///< world space
    Vector2 uv;
    Pixel color;
};

/// Whole pixels from the bottom left of the camera's picture.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// How geometry that is made anew each frame is to be drawn.
struct DynamicDraw {
    const Material* material = nullptr; ///< null: texture times vertex colour, blended, two-sided, no depth test
    const Texture* texture = nullptr;   ///< stands in for the material's "_MainTex"
    Vector3 sortPosition;
    int order = 0; ///< a higher order draws later, whatever the distance
    std::optional<PixelRect> clip;
    float sunVisibility = 1.0f;
};

struct MeshDraw {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Matrix4 objectToWorld{1.0f};
    Vector3 sortPosition;
    int order = 0;
    float sunVisibility = 1.0f;
    bool mirrored = false; ///< the vertices themselves have been mirrored, which turned the triangles round
};

/// One copy of an instanced mesh.
struct InstanceData {
    Vector4 rows[3]; ///< of the object-to-world matrix
    Pixel tint;
};

/// Collects what one camera draws. Items are drawn by their material's queue, then by order, then by distance:
/// near to far when opaque, far to near when blended. Ties keep the order of adding. The sky may go first instead,
/// since it is only seen where nothing else is drawn. Dynamic geometry that ends up
/// adjacent and shares material, texture and clip becomes one draw call.
///
/// Meshes, materials and textures must live until the camera has drawn.
class DrawList {
public:
    struct Item {
        enum class Kind : std::uint8_t { Mesh, Instances, Triangles, Lines };

        Kind kind = Kind::Mesh;
        const Material* material = nullptr;
        const Mesh* mesh = nullptr;
        const Texture* texture = nullptr;
        std::optional<PixelRect> clip;
        float sunVisibility = 1.0f;
        bool mirrored = false;
        std::uint32_t first = 0; ///< into Matrices, Instances or Indices, by kind
        std::uint32_t count = 0;
        std::uint32_t firstVertex = 0;
    };

    /// Empties the list, keeping its memory.
    void Begin(const View& view);
    const View& GetView() const { return m_view; }
    void SetCullDistance(float distance) { m_view.cullDistance = distance; }

    void AddMesh(const MeshDraw& draw);
    /// `draw.objectToWorld` is not used.
    void AddInstances(const MeshDraw& draw, std::span<const InstanceData> instances);
    /// Returns four vertices a quad to be filled in, clockwise. They are good until the next call.
    std::span<DynamicVertex> AddQuads(const DynamicDraw& draw, int quadCount);
    /// Returns the vertices that the indices count from, to be filled in. They are good until the next call.
    std::span<DynamicVertex> AddTriangles(const DynamicDraw& draw, int vertexCount,
                                          std::span<const std::uint16_t> indices);
    /// Returns a left and a right vertex for each section of a strip, to be filled in.
    std::span<DynamicVertex> AddRibbon(const DynamicDraw& draw, int sectionCount);
    void AddLine(const DynamicDraw& draw, const DynamicVertex& from, const DynamicVertex& to);

    bool TestsDepth() const;
    bool HasSky() const;
    /// The items in drawing order.
    std::span<const Item> Sort(bool skyFirst = false);
    std::span<const Matrix4> Matrices() const { return m_matrices; }
    std::span<const InstanceData> Instances() const { return m_instances; }
    std::span<const DynamicVertex> Vertices() const { return m_vertices; }
    /// Each item's indices count from its `firstVertex`.
    std::span<const std::uint32_t> Indices() const { return m_indices; }

private:
    struct SortKey {
        int queue;
        int order;
        float distance;
        std::uint32_t item;

        auto operator<=>(const SortKey&) const = default;
    };

    void Add(const Item& item, Vector3 sortPosition, int order);
    /// Ends a dynamic item whose indices have been appended since `firstIndex`.
    std::span<DynamicVertex> AddDynamic(const DynamicDraw& draw, Item::Kind kind, std::size_t firstIndex,
                                        int vertexCount);

    View m_view;
    std::vector<Item> m_items;
    std::vector<Item> m_sorted;
    std::vector<SortKey> m_keys;
    std::vector<Matrix4> m_matrices;
    std::vector<InstanceData> m_instances;
    std::vector<DynamicVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
};
