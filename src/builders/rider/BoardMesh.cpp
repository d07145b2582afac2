#include "builders/rider/BoardMesh.h"

#include "engine/render/assets/Mesh.h"

namespace {

// Metres.
constexpr float kHalfLength = 0.79f;
constexpr float kHalfContactLength = 0.61f; ///< to the widest point, where the tips begin to rise
constexpr float kHalfWaist = 0.130f;
constexpr float kHalfShoulder = 0.158f;
constexpr float kTipRise = 0.075f;
constexpr float kThickness = 0.02f;

constexpr int kSidecutSteps = 4;
constexpr int kTipSteps = 7;
constexpr float kTipRoundness = 0.72f; ///< 1 is an ellipse; less is blunter
constexpr Pixel kSidewallShade{46, 50, 60, 255};

/// The toe edge of the deck from nose to tail; the heel edge is its mirror image.
std::vector<Vector3> ToeEdge() {
    std::vector<Vector3> edge{{0.0f, 0.0f, kHalfWaist}};
    const auto addAtBothEnds = [&](Vector3 point) {
        edge.push_back(point);
        edge.insert(edge.begin(), {-point.x, point.y, point.z});
    };
    for (int step = 1; step <= kSidecutSteps; ++step) {
        const float t = static_cast<float>(step) / kSidecutSteps;
        addAtBothEnds({kHalfContactLength * t, 0.0f, Lerp(kHalfWaist, kHalfShoulder, t * t)});
    }
    for (int step = 1; step <= kTipSteps; ++step) {
        const float radians = 0.5f * kPi * static_cast<float>(step) / kTipSteps;
        const float t = std::sin(radians);
        const float width = std::pow(std::max(std::cos(radians), 0.0f), kTipRoundness);
        addAtBothEnds({Lerp(kHalfContactLength, kHalfLength, t), kTipRise * t * t, kHalfShoulder * width});
    }
    return edge;
}

/// One of the four long edges, as the toe edge of the deck scaled across and lowered.
struct EdgeCopy {
    float across;
    float drop;
};

/// The strip faces whoever sees `first` above `second` with the nose on the left.
void AddStrip(MeshData& mesh, std::span<const Vector3> edge, EdgeCopy first, EdgeCopy second, Pixel shade) {
    MeshData strip;
    for (const Vector3& point : edge) {
        for (const EdgeCopy copy : {first, second}) {
            strip.positions.push_back({point.x, point.y - copy.drop, point.z * copy.across});
            const float down = point.z / kHalfShoulder * (copy.across == first.across ? -1.0f : 1.0f);
            strip.uvs.push_back(Vector2(point.x / kHalfLength, down) * 0.5f + 0.5f);
            strip.colors.push_back(shade);
        }
    }
    for (std::uint32_t corner = 0; corner + 3 < strip.positions.size(); corner += 2)
        strip.indices.insert(strip.indices.end(), {corner, corner + 2, corner + 1, corner + 2, corner + 3, corner + 1});
    strip.ComputeNormals();
    mesh.Append(strip);
}

} // namespace

std::shared_ptr<Mesh> BuildBoardMesh() {
    constexpr EdgeCopy kToeTop{1.0f, 0.0f};
    constexpr EdgeCopy kHeelTop{-1.0f, 0.0f};
    constexpr EdgeCopy kHeelBottom{-1.0f, kThickness};
    constexpr EdgeCopy kToeBottom{1.0f, kThickness};

    const std::vector<Vector3> edge = ToeEdge();
    MeshData mesh;
    AddStrip(mesh, edge, kToeTop, kHeelTop, Pixel{});
    AddStrip(mesh, edge, kHeelTop, kHeelBottom, kSidewallShade);
    AddStrip(mesh, edge, kHeelBottom, kToeBottom, Pixel{});
    AddStrip(mesh, edge, kToeBottom, kToeTop, kSidewallShade);
    return std::make_shared<Mesh>(std::move(mesh));
}
