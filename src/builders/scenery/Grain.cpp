/*
 * Paints the tiling close-up texture of the ground from layers of noise, with rows spread over
 * several threads. The layers repeat at the picture's edges, so that tiles meet without a seam;
 * only the specks and sparkles are random for each texel.
 */
#include "builders/scenery/Grain.h"

#include "builders/scenery/Grid.h"
#include "builders/scenery/Noise.h"
#include "engine/core/Random.h"
#include "engine/render/assets/Texture.h"

namespace {

constexpr int kSize = 512;
constexpr float kGroomerLines = 96.0f;

/// Noise that tiles, with that many features across and down. Each is a power of two.
float Tiled(Vector2 uv, int across, int down, int octaves) {
    // The period is the smaller count, which divides the larger: 32 by 16 repeats twice across and
    // once down.
    return FractalNoise(uv * Vector2(across, down), octaves, std::min(across, down));
}

Pixel GrainAt(Vector2 uv, Random& random) {
    const float specks = random.Range(-1.0f, 1.0f);
    const float wobble = 0.012f * Tiled(uv, 4, 4, 1);
    const float lines =
        std::sin(2.0f * kPi * kGroomerLines * (uv.x + wobble)) * SmoothStep(-0.5f, 0.3f, Tiled(uv, 8, 8, 2));
    // A thin line where the noise crosses zero, gone at 0.035 from it.
    const float carve =
        SmoothStep(0.035f, 0.0f, std::abs(Noise(uv * Vector2(8.0f, 2.0f) + 0.4f, 2) + 0.3f * Tiled(uv, 4, 4, 1)));
    const float groomed = 0.13f * lines + 0.2f * Tiled(uv + wobble, 32, 16, 3) + 0.12f * Tiled(uv, 4, 8, 2) -
                          0.12f * carve + 0.07f * specks;

    // The noise less a shifted copy of itself gives each drift a bright and a dark side.
    const float drift = Tiled(uv, 8, 16, 4) - Tiled(uv + Vector2(0.012f, 0.004f), 8, 16, 4);
    const float powder = 0.75f * drift + 0.14f * Tiled(uv, 4, 8, 1) + 0.07f * specks;

    const float stone = 0.42f * Tiled(uv, 4, 8, 2) + 0.45f * Tiled(uv, 32, 64, 3);
    return Pixel::From(
        {0.5f + groomed, 0.5f + powder, 0.5f + stone, random.Chance(0.012f) ? random.Range(0.5f, 1.0f) : 0.0f});
}

Image PaintGrain() {
    Image image(kSize, kSize);
    ParallelFor(kSize, [&](int row) {
        // Seeded by row, so the picture doesn't depend on which thread paints it.
        Random random(row);
        for (int column = 0; column < kSize; ++column)
            image.At(column, row) = GrainAt(Vector2(column, row) / static_cast<float>(kSize), random);
    });
    return image;
}

} // namespace

std::shared_ptr<Texture> MakeGrain() {
    return std::make_shared<Texture>(kSize, kSize, PaintGrain,
                                     TextureOptions{.repeatU = true, .repeatV = true, .mipmaps = true});
}
