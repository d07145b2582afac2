/*
 * Turns a Spot into a point of the mountain and back. Plan lays a cross-section out on the ground,
 * and Point stacks heights on it: the centre line's, the dish and tilt of the piste, mounds,
 * verges and, far out, hills. Locate inverts Plan alone, so it ignores height. Noise is sampled at
 * plan positions moved by m_noiseOrigin, in Point and Woodland alike. Nothing changes after
 * construction.
 */
#include "builders/course/Terrain.h"

#include "builders/scenery/Noise.h"

namespace {

/// Cross-sections are square to the centre line this far out; over as much again they bend to lie along x, so that
/// those on the inside of a turn never meet.
constexpr float kSquareReach = 32.0f;
/// Metres of rise at one metre from the middle. The piste is a shallow dish, which leads a rider back to its centre.
constexpr float kDish = 0.0022f;
constexpr float kBankWidth = 42.0f;

// Left is x and right is y; the centre line itself counts as right.
float OnSide(SidePair pair, float across) {
    return across < 0.0f ? pair.x : pair.y;
}

} // namespace

Terrain::Terrain(const CourseDescription& course, const std::vector<Feature>& features)
    : m_line(course.sections), m_length(course.Length()),
      m_noiseOrigin(Vector2(913.0f, 377.0f) * static_cast<float>(course.seed % 16)) {
    // SpotOf reads m_line, so mounds can only be placed once the line is built. Reach is half the
    // size: by default 30 m across and 14 m along.
    for (const Feature& feature : features) {
        if (feature.type == FeatureType::Mound) {
            const Vector2 size(feature.width.value_or(60.0f), feature.length.value_or(28.0f));
            m_mounds.push_back({SpotOf(feature), size / 2.0f, feature.height.value_or(1.3f)});
        }
    }
}

Spot Terrain::SpotOf(const Feature& feature, float further) const {
    const float along = feature.at + further;
    if (feature.side == Side::Centre)
        return {along, feature.x};
    // Beside the piste, x counts outwards from the edge: with a half width of 10, an x of 2 on the
    // left gives -12.
    const float outward = m_line.At(along).halfWidth + feature.x;
    return {along, feature.side == Side::Left ? -outward : outward};
}

Vector2 Terrain::Plan(const Station& station, float across) {
    const float bending = Clamp(std::abs(across) - kSquareReach, 0.0f, kSquareReach);
    // The square part grows ever more slowly past 32 m and stops at 48 m, reached 64 m out; the
    // rest of `across` runs along x. For an `across` of 48, bending is 16 and square is 32 + 16 -
    // 4 = 44, which leaves 4 m along x.
    const float square =
        Sign(across) * (std::min(std::abs(across), kSquareReach) + bending - bending * bending / (2.0f * kSquareReach));
    return Vector2(station.centre.x + across - square, station.centre.z) + station.right * square;
}

Vector3 Terrain::Point(Spot spot) const {
    const Station station = m_line.At(spot.along);
    const Vector2 plan = Plan(station, spot.across);
    const Vector2 place = plan + m_noiseOrigin;

    const float onPiste = Clamp(spot.across, -station.halfWidth, station.halfWidth);
    const float beyond = std::abs(spot.across - onPiste);
    // The dish's outward slope at the edge, as the derivative of the piste height added below. The
    // ground beyond starts with this slope, so the edge has no kink, and levels out before it has
    // added 8 m times the slope.
    const float edgeSlope = Sign(spot.across) * (station.tilt + 2.0f * kDish * onPiste);
    float height = Lerp(station.centre.y, station.broadHeight, SmoothStep(36.0f, 170.0f, std::abs(spot.across)));
    height += onPiste * (station.tilt + kDish * onPiste) + Mounds(spot);
    if (beyond > 0.0f)
        height += edgeSlope * 8.0f * beyond / (8.0f + beyond) + Verges(station, spot.across, place);

    if (const float remoteness = Remoteness(spot); remoteness > 0.0f) {
        const float hills = 330.0f * RidgedNoise(place / 720.0f, 4, 0.42f) - 190.0f;
        height += hills * SmoothStep(0.0f, 520.0f, remoteness);
    }
    return {plan.x, height, plan.y};
}

float Terrain::Verges(const Station& station, float across, Vector2 place) const {
    const float beyond = std::abs(across) - station.halfWidth;
    const float swell = Noise(place / 47.0f);
    const float lumps = Noise(place / 12.0f);
    const float bank = OnSide(station.banks, across);
    // Ground that falls away does so only where riders cannot follow.
    const float bankStart = bank < 0.0f ? 0.7f * kVerge : 0.0f;

    // A rising bank spans 0 to 42 m beyond the edge, a falling one 9.1 to 51.1 m.
    float height = bank * SmoothStep(bankStart, bankStart + kBankWidth, beyond) * (1.0f + 0.3f * swell);
    height += (0.55f + 0.75f * lumps) * SmoothStep(0.0f, 7.0f, beyond) + 3.0f * swell * SmoothStep(6.0f, 40.0f, beyond);
    const float cliffFoot = kVerge + 4.0f + 3.0f * swell + 7.0f * std::abs(lumps);
    return height +
           OnSide(station.cliffs, across) * (1.0f + 0.25f * lumps) * SmoothStep(cliffFoot, cliffFoot + 9.0f, beyond);
}

float Terrain::Mounds(Spot spot) const {
    float height = 0.0f;
    for (const Mound& mound : m_mounds) {
        const Vector2 offset = glm::abs(Vector2(spot.across - mound.top.across, spot.along - mound.top.along));
        if (offset.y < mound.reach.y)
            height +=
                mound.height * SmoothStep(mound.reach.x, 0.0f, offset.x) * SmoothStep(mound.reach.y, 0.0f, offset.y);
    }
    return height;
}

float Terrain::Remoteness(Spot spot) const {
    // Zero within 64 m of the centre line, from 40 m before the start to 150 m past the finish.
    const float pastEnds = std::max({0.0f, -40.0f - spot.along, spot.along - m_length - 150.0f});
    return ::Length(Vector2(std::max(std::abs(spot.across) - 64.0f, 0.0f), pastEnds));
}

Vector3 Terrain::Normal(Spot spot) const {
    constexpr float kStep = 0.75f;
    const Vector3 ahead = Point({spot.along + kStep, spot.across}) - Point({spot.along - kStep, spot.across});
    // Ahead crossed with right points up; the other order would turn every normal into the ground.
    const Vector3 right = Point({spot.along, spot.across + kStep}) - Point({spot.along, spot.across - kStep});
    return Normalized(Cross(ahead, right));
}

Quaternion Terrain::Facing(float along) const {
    const Vector2 right = m_line.At(along).right;
    return LookRotation({-right.y, 0.0f, right.x});
}

Spot Terrain::Locate(Vector3 point) const {
    Spot spot{m_line.AlongAtDepth(point.z), 0.0f};
    for (int refinement = 0; refinement < 5; ++refinement) {
        const Station station = m_line.At(spot.along);
        const Vector2 here = Plan(station, spot.across);
        // Newton's method: the columns are how far the plan moves for a metre along and a metre
        // across, so the inverse turns the remaining gap into a step in both. It ends once a step
        // is under 0.1 m, or after five.
        const glm::mat2 perMetre(Plan(m_line.At(spot.along + 1.0f), spot.across) - here,
                                 Plan(station, spot.across + 1.0f) - here);
        const Vector2 step = glm::inverse(perMetre) * (Vector2(point.x, point.z) - here);
        spot = {Clamp(spot.along + step.x, -CentreLine::kLeadIn, m_length + CentreLine::kLeadOut),
                spot.across + step.y};
        if (LengthSquared(step) < 0.01f)
            break;
    }
    return spot;
}

bool Terrain::IsReachable(Spot spot, float margin) const {
    return BeyondEdge(spot) < kVerge + margin && spot.along > -kVerge - margin &&
           spot.along < m_length + CentreLine::kRunOut + margin;
}

float Terrain::Woodland(Spot spot, Vector3 point) const {
    const Vector2 place = Vector2(point.x, point.z) + m_noiseOrigin;
    const float remote = SmoothStep(20.0f, 160.0f, Remoteness(spot));
    const float wanted = Lerp(OnSide(m_line.At(spot.along).forest, spot.across), 0.55f, remote);
    const float patches = glm::mix(Noise(place / 38.0f + 9.0f), FractalNoise(place / 170.0f, 3), remote);
    // At a wanted density of 0.5 trees stand where the noise is above about zero; more or less
    // shifts that threshold. The next factor makes sure that a density of 0 gives no trees,
    // whatever the noise.
    const float clumps = SmoothStep(-0.18f, 0.18f, patches + 1.5f * (wanted - 0.5f));
    return clumps * SmoothStep(0.0f, 0.15f, wanted) * SmoothStep(2.5f, 6.0f, BeyondEdge(spot));
}
