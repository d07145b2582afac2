#pragma once

#include <initializer_list>
#include <span>

#include "engine/render/assets/Mesh.h"

/// What the scenery shader makes of a vertex.
struct Paint {
    Color color = kWhite;
    float snow = 0.0f;    ///< snow covers the surface wherever this blends to more than a half
    float glow = 0.0f;    ///< 1 shines by itself
    float gloss = 0.0f;   ///< 1 is polished metal
    float flutter = 0.0f; ///< metres that the wind moves it
};

/// Collects shapes for the scenery shader, each in the paint that is current when it is added.
class MeshSketch {
public:
    Paint paint;
    MeshData data;

    std::uint32_t Vertex(Vector3 position, Vector3 normal);
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Joins the last `rows` x `columns` vertices. Seen from the front, columns run to the right and rows upwards.
    void JoinGrid(int columns, int rows);

    /// A flat convex face, clockwise from the front.
    void Face(std::span<const Vector3> corners);
    void Face(std::initializer_list<Vector3> corners) { Face(std::span(corners.begin(), corners.size())); }
    /// Centred on the origin, with its top shrunk by `taper` in x and z.
    void Box(Vector3 size, Vector2 taper = Vector2(1.0f));
    /// Open at both ends.
    void Tube(Vector3 from, Vector3 to, float radius, float endRadius, int sides);
    /// One smooth tube through all the points.
    void Pipework(std::span<const Vector3> points, float radius, int sides);
    void Ball(Vector3 size, int sides);
    /// A faceted lump with snow on top. Each seed gives another.
    void Boulder(Vector3 size, int seed);
    /// A two-sided sheet in the xy plane whose left edge is held still.
    void Cloth(Vector2 size);

private:
    void Ring(Vector3 center, Vector3 axis, float radius, int sides);
};

/// The indices of the same grid as MeshSketch::JoinGrid, counted from `first`.
void AppendGridIndices(std::vector<std::uint32_t>& indices, std::uint32_t first, int columns, int rows);
/// The rows or columns that a coarser grid keeps: every `stride`th from the first, and the last.
std::vector<int> ThinnedRange(int first, int last, int stride);
