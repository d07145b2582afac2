/*
 * Gradient noise on a shuffled lattice, and two ways of layering it. Noise blends the slopes at
 * the four corners of a cell. FractalNoise adds up ever finer octaves, and RidgedNoise folds each
 * octave into crests first. All of them read one constant table, so equal input gives equal
 * output.
 */
#include "builders/scenery/Noise.h"

#include <array>

#include "engine/core/Random.h"

namespace {

constexpr int kLatticeSize = 256;

struct Lattice {
    std::array<std::uint8_t, 2 * kLatticeSize> shuffle;
    std::array<Vector2, kLatticeSize> gradients;

    Lattice() {
        Random random(1);
        for (int index = 0; index < kLatticeSize; ++index) {
            shuffle[index] = static_cast<std::uint8_t>(index);
            // Swapping only with places filled so far keeps each value in the table exactly once.
            std::swap(shuffle[index], shuffle[random.Range(0, index + 1)]);
            const float angle = 2.0f * kPi * static_cast<float>(index) / kLatticeSize;
            // Unit gradients would peak at about 0.71. The length of 1.5 brings that to about
            // 1.06.
            gradients[index] = 1.5f * Vector2(std::cos(angle), std::sin(angle));
        }
        // The second copy lets Noise add two numbers of up to 255 and look up the sum, at most
        // 510, without wrapping it.
        std::copy_n(shuffle.begin(), kLatticeSize, shuffle.begin() + kLatticeSize);
    }
};

const Lattice& GetLattice() {
    // Built on the first call. The language makes sure that this happens once, even when several
    // threads arrive together.
    static const Lattice lattice;
    return lattice;
}

/// Faster than std::floor on processors without an instruction for it.
int Cell(float value) {
    const int truncated = static_cast<int>(value);
    // The cast rounds towards zero, so negative fractions need one less: -0.5 becomes 0 and then
    // -1, while -2 stays -2.
    return truncated - (value < static_cast<float>(truncated));
}

float Ease(float t) {
    // Its first and second derivatives are 0 at both ends, so no creases show where cells meet.
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

} // namespace

float Noise(Vector2 point, int period) {
    const Lattice& lattice = GetLattice();
    // Works as a modulo for powers of two only, and for negative cells too: with period 8, cell 8
    // becomes 0 and cell -1 becomes 7.
    const int mask = std::min(period, kLatticeSize) - 1;
    const int x = Cell(point.x);
    const int y = Cell(point.y);
    const Vector2 inside = point - Vector2(x, y);
    const auto corner = [&](int right, int up) {
        const int pick = lattice.shuffle[lattice.shuffle[(x + right) & mask] + ((y + up) & mask)];
        return Dot(lattice.gradients[pick], inside - Vector2(right, up));
    };
    const float across = Ease(inside.x);
    return glm::mix(glm::mix(corner(0, 0), corner(1, 0), across), glm::mix(corner(0, 1), corner(1, 1), across),
                    Ease(inside.y));
}

float FractalNoise(Vector2 point, int octaves, int period) {
    float sum = 0.0f;
    float strength = 0.65f;
    for (int octave = 0; octave < octaves; ++octave) {
        // The point doubles with each octave, so the period must as well, or the sum would not
        // repeat as a whole. Noise caps it at 256, which still divides the longer periods.
        sum += strength * Noise(point, period << octave);
        // The shift keeps the octaves' lattice points, where noise is always 0, from falling
        // together.
        point = point * 2.0f + 17.37f;
        strength /= 2.0f;
    }
    return sum;
}

float RidgedNoise(Vector2 point, int octaves, float roughness) {
    // Each octave is turned, or the crests would line up with the lattice.
    const glm::mat2 nextOctave(1.62f, 1.25f, -1.25f, 1.62f);
    float sum = 0.0f;
    // The strengths then add up to less than 1 however many octaves there are: 0.5, 0.25, 0.125
    // and so on.
    float strength = 1.0f - roughness;
    float weight = 1.0f;
    for (int octave = 0; octave < octaves; ++octave) {
        const float crest = 1.0f - std::abs(Noise(point));
        const float ridge = crest * crest * weight;
        sum += strength * ridge;
        // Fine detail grows on the crests of the octave before and fades in its valleys. From a
        // ridge of about 0.57 upwards it has full weight.
        weight = std::min(0.15f + 1.5f * ridge, 1.0f);
        point = nextOctave * point + 5.3f;
        strength *= roughness;
    }
    return sum;
}
