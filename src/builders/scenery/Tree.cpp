/*
 * Grows a conifer or a birch from a TreeKind, as a detailed mesh or as a cheaper one for a
 * distance. GrowTree seeds one random generator and passes it through all the steps, so the same
 * kind and detail give the same tree again. Each number drawn shifts those that follow: an added
 * or reordered draw changes the rest of the tree. Conifers are stacked tiers round a trunk, and
 * birches a bent trunk with branches and loose twigs.
 */
#include "builders/scenery/Tree.h"

#include "builders/scenery/MeshSketch.h"
#include "engine/core/Random.h"

void TreeKind::Describe(TypeBuilder<TreeKind>& type) {
    type.Field("form", &TreeKind::form).Field("height", &TreeKind::height).Field("radius", &TreeKind::radius);
    type.Field("tiers", &TreeKind::tiers).Field("snow", &TreeKind::snow).Field("foliage", &TreeKind::foliage);
    type.Field("bark", &TreeKind::bark).Field("share", &TreeKind::share).Field("landmark", &TreeKind::landmark);
    type.Field("seed", &TreeKind::seed);
}

namespace {

// The trunks start this far below the origin, so that their foot stays buried on sloping ground.
constexpr float kRootDepth = 2.0f;

Color Dimmed(Color color, float brightness) {
    // A brightness above 1 lightens, as at the tips of the boughs.
    return color * Color{brightness, brightness, brightness};
}
Vector3 Outward(float turns) {
    return {std::cos(2.0f * kPi * turns), 0.0f, std::sin(2.0f * kPi * turns)};
}

/// One whorl of a conifer: a star of boughs that droop from `top`.
struct Tier {
    Vector3 top;
    float radius;
    // How far the boughs hang below `top`.
    float drop;
    // In whole turns, as Outward takes them.
    float turn;
};

/// Each bough is a ridge with a pillow of snow on it and a dark, toothed fringe below.
void SketchBoughs(MeshSketch& sketch, const TreeKind& kind, const Tier& tier, int boughs, Random& random) {
    for (int bough = 0; bough < boughs; ++bough) {
        // Boughs stray by up to a fifth of their spacing: with 5 boughs that is 0.04 of a turn
        // either way.
        const Vector3 out =
            Outward(tier.turn + (static_cast<float>(bough) + random.Range(-0.2f, 0.2f)) / static_cast<float>(boughs));
        const Vector3 side = Cross(kUp, out);
        const float reach = tier.radius * random.Range(0.8f, 1.15f);
        const float drop = tier.drop * random.Range(0.85f, 1.2f);
        // From shoulder to shoulder a bough measures 5.75 times the radius over `boughs`, while
        // its share of the circle there is about 3.5. Neighbours therefore overlap and leave no
        // gaps.
        const float width = tier.radius * 2.5f / static_cast<float>(boughs);
        const float load = kind.snow + random.Range(-0.2f, 0.2f);
        // `along` is a share of the reach, `across` counts widths and `down` is a share of the
        // drop. It sets the paint before adding the vertex, because Vertex reads the current one.
        const auto point = [&](float along, float across, float down, float snow, float brightness) {
            sketch.paint.color = Dimmed(kind.foliage, brightness);
            sketch.paint.snow = snow;
            // Not the true normal of the triangles: it leans up and outwards, more so towards the
            // tip, so that the bough is lit as one rounded form.
            const Vector3 normal = Normalized(out * (0.3f + 0.6f * along) + side * across * 0.7f + kUp * 0.65f);
            return sketch.Vertex(tier.top + out * reach * along + side * width * across - kUp * drop * down, normal);
        };
        const std::uint32_t root = point(0.0f, 0.0f, 0.0f, load - 0.35f, 0.45f);
        // Snow shows above a half. The ridge gets 0.65 more than the load and the shoulders 0.65
        // less, which puts the pillow in the middle and leaves the fringe bare.
        const std::uint32_t ridge = point(0.64f, 0.0f, 0.5f, load + 0.65f, 1.0f);
        const std::uint32_t tip = point(1.0f, 0.0f, 1.08f, load - 0.35f, 1.25f);
        for (const float hand : {-1.0f, 1.0f}) {
            const std::uint32_t shoulder = point(0.56f, hand * 1.15f, 0.95f, load - 0.65f, 0.7f);
            const std::uint32_t notch = point(0.76f, hand * 0.42f, 0.8f, load - 0.05f, 1.0f);
            const std::uint32_t fan[] = {root, shoulder, notch, tip};
            // The two hands mirror each other, so one of them has to swap its corners to face the
            // same way. The shifts by 0 or 1 do that.
            for (int blade = 0; blade < 3; ++blade)
                sketch.Triangle(ridge, fan[blade + (hand > 0.0f)], fan[blade + (hand < 0.0f)]);
        }
    }
}

/// The whole tier as one jagged skirt.
void SketchSkirt(MeshSketch& sketch, const TreeKind& kind, const Tier& tier, int boughs, Random& random) {
    sketch.paint.color = Dimmed(kind.foliage, 0.6f);
    sketch.paint.snow = kind.snow + 0.55f;
    const std::uint32_t apex = sketch.Vertex(tier.top, kUp);
    // Tips and notches take turns, so 3 boughs make 6 corners.
    const int corners = 2 * boughs;
    for (int corner = 0; corner < corners; ++corner) {
        const bool isTip = corner % 2 == 0;
        const Vector3 out = Outward(tier.turn + static_cast<float>(corner) / static_cast<float>(corners));
        const float reach = isTip ? random.Range(0.85f, 1.15f) : 0.58f;
        sketch.paint.color = Dimmed(kind.foliage, isTip ? 1.15f : 0.7f);
        sketch.paint.snow = kind.snow + (isTip ? random.Range(-0.3f, 0.0f) : -0.85f);
        sketch.Vertex(tier.top + out * tier.radius * reach - kUp * tier.drop * (isTip ? 1.05f : 0.85f),
                      Normalized(out + kUp * 0.5f));
        // Refers to the next corner before it has been added, which works because the corners
        // follow the apex without a break. The modulo joins the last one to the first: of 6
        // corners, corner 5 goes with corner 0.
        sketch.Triangle(apex, apex + 1 + (corner + 1) % corners, apex + 1 + corner);
    }
}

void GrowConifer(MeshSketch& sketch, const TreeKind& kind, TreeDetail detail, Random& random) {
    const bool near = detail == TreeDetail::Near;
    // Rounded down: 7 tiers become 4 at a distance. The minimum of 3 in GrowTree leaves at least
    // 2.
    const int tiers = near ? kind.tiers : kind.tiers * 2 / 3;
    const float crown = 0.86f * kind.height;
    // From the top down, since the upper tiers hide the lower ones.
    for (int index = 0; index < tiers; ++index) {
        const float depth = static_cast<float>(index + 1) / static_cast<float>(tiers);
        // From 1.25 to 1.9 times the spacing of the tiers, so each one reaches over the top of the
        // next and hides the trunk.
        const float drop = crown / static_cast<float>(tiers) * Lerp(1.25f, 1.9f, depth);
        // The lowest tier has depth 1 and its hem at 0.14 of the height, which leaves that much of
        // the trunk bare.
        const float hem = kind.height - crown * std::pow(depth, 1.08f) - (1.0f - depth) * 0.03f * kind.height;
        const Tier tier{kUp * (hem + drop), kind.radius * (0.08f + 0.92f * std::pow(depth, 0.9f)), drop,
                        random.Value()};
        if (near)
            SketchBoughs(sketch, kind, tier, RoundToInt(Lerp(4.0f, 7.0f, depth)), random);
        else
            SketchSkirt(sketch, kind, tier, depth < 0.5f ? 3 : 5, random);
    }
    // A fresh paint, or the trunk would keep the snow of the last bough.
    sketch.paint = {.color = kind.bark};
    sketch.Tube(kDown * kRootDepth, kUp * kind.height * (near ? 0.85f : 0.4f), 0.026f * kind.height,
                0.004f * kind.height, near ? 5 : 3);
}

void SketchTwigs(MeshSketch& sketch, const TreeKind& kind, Vector3 from, Vector3 to, int twigs, float width,
                 Random& random) {
    for (int twig = 0; twig < twigs; ++twig) {
        // Starts beyond the first 0.3 of the branch, so the part next to the trunk stays bare.
        const Vector3 root = Lerp(from, to, random.Range(0.3f, 1.0f));
        const Vector3 along =
            Normalized(Normalized(to - from) + 0.9f * random.OnUnitSphere()) * kind.radius * random.Range(0.35f, 0.6f);
        const Vector3 across = Normalized(Cross(along, random.OnUnitSphere())) * width;
        // Taken from the place in the crown rather than from the twig, which shades all the twigs
        // together as one round mass.
        const Vector3 normal = Normalized(Vector3(root.x + along.x, 0.5f * kind.radius, root.z + along.z));
        sketch.paint = {.color = Lerp(kind.foliage, kWhite, kind.snow * random.Range(0.3f, 1.7f)), .glow = 0.3f};
        const std::uint32_t first = sketch.Vertex(root, normal);
        sketch.Vertex(root + along * 0.7f + across, normal);
        sketch.Vertex(root + along, normal);
        sketch.Triangle(first, first + 1, first + 2);
    }
}

/// A pale, banded trunk under a crown of frosted twigs.
void GrowBirch(MeshSketch& sketch, const TreeKind& kind, TreeDetail detail, Random& random) {
    const bool near = detail == TreeDetail::Near;
    // This is the first number drawn, whatever the detail, so the near and the far tree lean the
    // same way.
    const Vector3 lean = Outward(random.Value()) * 0.05f * kind.height;
    // The sine starts from 0 at the foot, is widest at about 0.39 of the height and is back over
    // the foot at about 0.79, which makes a bow rather than a slant.
    const auto trunk = [&](float share) { return kUp * kind.height * share + lean * std::sin(4.0f * share); };
    const auto girth = [&](float share) { return 0.018f * kind.height * (1.0f - 0.9f * share); };
    const int pieces = near ? 6 : 2;
    for (int piece = 0; piece < pieces; ++piece) {
        const float from = 0.85f * static_cast<float>(piece) / static_cast<float>(pieces);
        // The pieces stop at 0.85 of the height, and twigs make up the rest. Each ends with the
        // position and girth with which the next begins.
        const float to = from + 0.85f / static_cast<float>(pieces);
        sketch.paint = {.color = kind.bark};
        sketch.Tube(piece == 0 ? kDown * kRootDepth : trunk(from), trunk(to), girth(from), girth(to), near ? 5 : 3);
        sketch.paint = {.color = Dimmed(kind.bark, 0.25f)};
        // Dark bands just below the lower joints. They are 8 percent thicker than the trunk there,
        // so that they stand clear of its surface.
        if (near && piece < 4)
            sketch.Tube(trunk(to - 0.012f), trunk(to), 1.08f * girth(to), 1.08f * girth(to), 4);
    }
    for (int branch = 0; branch < kind.tiers; ++branch) {
        // Spreads the branches from 0.3 to 0.8 of the height. Dividing by `tiers - 1` relies on
        // the minimum that GrowTree checks.
        const float share = Lerp(0.3f, 0.8f, static_cast<float>(branch) / static_cast<float>(kind.tiers - 1));
        // Widest at about 0.38 of the height and down to an eighth of that at the topmost branch,
        // which rounds the crown.
        const float spread = 0.75f * kind.radius * std::sin(kPi * (share * 1.1f + 0.08f));
        // Steps of 0.382 of a turn, the golden angle, keep branches from growing right above one
        // another.
        const Vector3 end =
            trunk(share) + Outward(0.382f * static_cast<float>(branch)) * spread + kUp * 0.15f * kind.height;
        sketch.paint = {.color = Dimmed(kind.bark, 0.55f)};
        if (near)
            sketch.Tube(trunk(share), end, 0.45f * girth(share), 0.015f, 3);
        // Fewer but wider twigs cover about as much at a distance: 30 times 0.11 is 3.3, and 8
        // times 0.4 is 3.2.
        SketchTwigs(sketch, kind, trunk(share), end, near ? 30 : 8, near ? 0.11f : 0.4f, random);
    }
}

} // namespace

MeshData GrowTree(const TreeKind& kind, TreeDetail detail) {
    // Checked before anything grows, because both forms divide by numbers that come from the
    // tiers.
    if (kind.tiers < 3)
        throw ContentError("a tree needs three tiers or more");
    MeshSketch sketch;
    Random random(kind.seed);
    if (kind.form == TreeForm::Conifer)
        GrowConifer(sketch, kind, detail, random);
    else
        GrowBirch(sketch, kind, detail, random);
    return std::move(sketch.data);
}
