#pragma once

#include <limits>
#include <memory>
#include <span>

class Material;
class Mesh;
template <class T>
class TypeBuilder;

/// One form of a thing that is drawn more simply from afar. Lists of them run from near to far.
struct DetailLevel {
    static void Describe(TypeBuilder<DetailLevel>& type);

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material; ///< null: the renderer's
    float maxDistance = std::numeric_limits<float>::max();
};

/// The index of the level for that distance, or the number of levels when it is beyond the last.
/// The quality's distance scale moves the changes between levels, but not the end of the last.
std::size_t PickDetailLevel(std::span<const DetailLevel> levels, float distance);
