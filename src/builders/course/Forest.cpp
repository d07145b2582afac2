/*
 * Strews rocks and plants trees on the terrain round the piste. Trees from groves and slopes all
 * pass through Plant, which picks a kind, adds an instance to its stand and, where needed, a
 * shadow caster and a trunk to collide with. Close then turns each stand into one scene object, so
 * it has to come after all planting. Whatever reserves ground with KeepClear must have done so
 * before, since rocks and slope trees ask IsKeptClear as they are placed. All chance comes from
 * the course's seed.
 */
#include "builders/course/Forest.h"

#include "builders/course/Site.h"
#include "builders/scenery/TreeCard.h"
#include "engine/core/Random.h"
#include "engine/render/assets/Material.h"

namespace {

constexpr float kPlotSize = 6.5f; // each plot holds one tree at most
// Measured from the centre line to either side, and also past both ends of the course.
constexpr float kForestReach = 210.0f;
constexpr float kTrunkRadius = 0.45f;
// As the cosine of the slope, this is about 47 degrees: steeper ground bears no trees and counts
// as cliff for the rocks.
constexpr float kSteepestGround = 0.68f; // the normal's y

// The three forms of every stand, from the finest, which the vegetation quality chooses between: how far its near
// and its middle meshes are used, before the quality's detail scale. Beyond them it is a card, out to the same
// distance in all three. The coarsest is what a scene shows before anything has chosen.
struct Form {
    float nearDistance;
    float middleDistance;
};
constexpr Form kForms[] = {{48.0f, 108.0f}, {42.0f, 95.0f}, {36.0f, 82.0f}};
constexpr float kCardDistance = 750.0f;

/// The trees of one kind.
struct Stand {
    // Refers into the region's list of trees, which must outlive the stand. It is declared first
    // because the meshes below are grown from it during construction.
    const TreeKind& kind;
    std::shared_ptr<Mesh> near = std::make_shared<Mesh>(GrowTree(kind, TreeDetail::Near));
    std::shared_ptr<Mesh> middle = std::make_shared<Mesh>(GrowTree(kind, TreeDetail::Middle));
    Json instances = Json::List();
};

class Forester {
public:
    explicit Forester(Site& site) : m_site(site), m_terrain(site.terrain), m_random(site.course.seed) {
        for (const TreeKind& kind : site.region.trees) {
            m_stands.push_back({kind});
            m_shares += kind.share;
        }
    }

    // Walks a grid of plots and shifts each tree by up to 0.8 of a plot, 5.2 m, so that trees of
    // neighbouring plots keep at least 1.3 m apart and no rows show.
    void PlantSlopes() {
        for (float along = -kForestReach; along < m_terrain.Length() + CentreLine::kRunOut + kForestReach;
             along += kPlotSize) {
            for (float across = -kForestReach; across < kForestReach; across += kPlotSize) {
                const Spot spot{along + m_random.Range(0.0f, 0.8f * kPlotSize),
                                across + m_random.Range(0.0f, 0.8f * kPlotSize)};
                // The front rows hide most of what stands behind them.
                const float beyond = m_terrain.BeyondEdge(spot);
                // Dividing the draw thins the forest with distance. Where Woodland gives 0.6, a
                // tree needs luck below 0.615: near the edge that is 0.615 * 0.75, about 46 % of
                // the plots, and beyond 70 m 0.615 * 0.13, about 8 %. The test against 1 caps
                // these shares at 75 % and 13 %, and the added 0.015 lets stray trees stand on
                // open slopes.
                const float luck = m_random.Value() / Lerp(0.75f, 0.13f, SmoothStep(14.0f, 70.0f, beyond));
                if (beyond > 0.0f && luck < 1.0f && luck < m_terrain.Woodland(spot, m_terrain.Point(spot)) + 0.015f &&
                    !m_site.IsKeptClear(spot))
                    Plant(spot, m_random.Range(0.6f, 1.1f) + 0.3f * SmoothStep(8.0f, 60.0f, beyond));
            }
        }
    }

    // Spaces the trees evenly along the length, while the first sine narrows the grove towards
    // both ends and the second scatters trees to either side. The default size gives 24 * 6 / 26 =
    // 5.5, so 6 trees. Unlike PlantSlopes it does not ask IsKeptClear.
    void PlantGrove(const Feature& grove) {
        const Spot centre = m_terrain.SpotOf(grove);
        const float length = grove.length.value_or(24.0f);
        const float width = grove.width.value_or(6.0f);
        const int trees = CeilToInt(length * width / 26.0f);
        for (int tree = 0; tree < trees; ++tree) {
            const float share = (static_cast<float>(tree) + 0.5f) / static_cast<float>(trees);
            const float across = std::sin(kPi * share) * std::sin(2.4f * static_cast<float>(tree)) * width / 2.0f;
            Plant({centre.along + (share - 0.5f) * length, centre.across + across}, m_random.Range(0.55f, 1.0f));
        }
        const Spot first{centre.along - length / 2.0f, centre.across};
        const Vector3 position = m_terrain.Point(first);
        // Riding lines see the grove as one obstacle, from half its length before the centre and 2
        // m wider than the trees can spread.
        m_site.lineFeatures.push_back(
            {RidingLine::Kind::Obstacle, first.along, first.across, length, width + 2.0f, position, position});
    }

    void Close() {
        const Daylight& daylight = m_site.region.daylight;
        const std::shared_ptr<Material> material = daylight.Apply("Scenery/Materials/Tree");
        for (Stand& stand : m_stands) {
            const DetailLevel card = MakeTreeCard(stand.kind, stand.near, daylight);
            Json trees = ObjectWith("TreeConfigurator", Json::Map());
            trees["layer"] = stand.kind.landmark ? "Default" : "terrain_deco_trees";
            for (std::size_t form = 0; form < std::size(kForms); ++form) {
                Json renderer = Json::Map({{"material", material}, {"instances", stand.instances}});
                renderer["levels"] = Json::List(
                    {Json::Map({{"mesh", stand.near}, {"maxDistance", kForms[form].nearDistance}}),
                     Json::Map({{"mesh", stand.middle}, {"maxDistance", kForms[form].middleDistance}}),
                     Json::Map({{"mesh", card.mesh}, {"material", card.material}, {"maxDistance", kCardDistance}})});
                Json level = ObjectWith("InstancedRenderer", std::move(renderer));
                level["name"] = fmt::format("LOD{}", form);
                // True for the last form only.
                level["active"] = form + 1 == std::size(kForms);
                trees["children"].Append(std::move(level));
            }
            m_site.Add("forest", std::move(trees));
        }
    }

private:
    // Picks a kind in proportion to its share. With shares of 3 and 1 a pick of 3.5 falls to 0.5
    // after the first stand and to -0.5 after the second, which is chosen. The last stand also
    // catches a pick that rounding leaves at zero or above. There must be at least one stand, as
    // Plant makes sure.
    Stand& PickStand() {
        float pick = m_random.Range(0.0f, m_shares);
        for (Stand& stand : m_stands) {
            pick -= stand.kind.share;
            if (pick < 0.0f)
                return stand;
        }
        return m_stands.back();
    }

    void Plant(Spot spot, float size) {
        if (m_stands.empty() || m_terrain.Normal(spot).y < kSteepestGround)
            return;
        Stand& stand = PickStand();
        const Vector3 position = m_terrain.Point(spot);
        const Quaternion rotation = FromEuler({m_random.Range(-2.5f, 2.5f), m_random.Range(0.0f, 360.0f), 0.0f});
        const float girth = size * m_random.Range(0.9f, 1.15f);
        const Vector3 scale(girth, size, girth);
        const Color tint{m_random.Range(0.75f, 1.0f), m_random.Range(0.85f, 1.0f), m_random.Range(0.8f, 1.0f)};
        // The tint is drawn for every tree but used for conifers only, so the sequence of random
        // numbers does not depend on the form.
        const Color shade = stand.kind.form == TreeForm::Conifer ? tint : kWhite;
        stand.instances.Append(
            Json::Map({{"position", position}, {"rotation", rotation}, {"scale", scale}, {"tint", shade}}));

        // Trees inside the piste's ground area are also recorded as casters, with the same
        // transform as the drawn instance, so the two have to change together.
        const GroundArea piste = PisteArea(m_terrain);
        if (std::abs(spot.across) < piste.halfWidth && spot.along > piste.firstAlong && spot.along < piste.lastAlong)
            m_site.casters->trees.push_back(
                {stand.middle, Compose(position, rotation, scale), spot, stand.kind.radius * girth});
        if (m_terrain.IsReachable(spot))
            AddTrunk(position, stand.kind.height * size);
    }

    // The capsule starts 1 m below the foot, so that its rounded end lies under the snow: a height
    // of 10 puts the centre 4 m up and the ends at -1 and 9. It stands upright, whatever the lean
    // of the tree.
    void AddTrunk(Vector3 foot, float height) {
        const Vector3 centre = kUp * (height / 2.0f - 1.0f);
        Json trunk = ObjectWith("CapsuleCollider",
                                Json::Map({{"center", centre}, {"radius", kTrunkRadius}, {"height", height}}));
        trunk["position"] = foot;
        trunk["tag"] = "collision_tree";
        m_site.AddObstacle(std::move(trunk),
                           Bounds::Around(foot + centre, {2.0f * kTrunkRadius, height, 2.0f * kTrunkRadius}));
    }

    Site& m_site;
    const Terrain& m_terrain;
    Random m_random;
    std::vector<Stand> m_stands;
    float m_shares = 0.0f;
};

/// Few under trees, more on open slopes, and big ones set into the cliffs.
void StrewRocks(Site& site) {
    const std::shared_ptr<Model> rocks[] = {Model::Find("Boulder"), Model::Find("Crag")};
    const Terrain& terrain = site.terrain;
    const Color stone = Lerp(site.region.daylight.rock, site.region.daylight.snowShade, 0.2f);
    // A generator apart from the trees', so that a change to the rocks does not reshuffle the
    // forest.
    Random random(site.course.seed + 1);
    for (float along = 0.0f; along < terrain.Length(); along += 2.0f) {
        const float beyond = random.Range(5.0f, 30.0f);
        const Spot spot{along, (random.Chance(0.5f) ? -1.0f : 1.0f) * (terrain.StationAt(along).halfWidth + beyond)};
        const Vector3 point = terrain.Point(spot);
        const bool onCliff = terrain.Normal(spot).y < kSteepestGround;
        // A cliff always takes its rock. Elsewhere the chance falls from 16 % on open ground to 4
        // % where Woodland is 1; with a try every 2 m, 1000 m of open slope get about 80 rocks.
        if (site.IsKeptClear(spot) || !(onCliff || random.Chance(0.16f - 0.12f * terrain.Woodland(spot, point))))
            continue;
        const float size = onCliff ? random.Range(1.6f, 2.8f) : random.Range(0.5f, 1.0f) + beyond / 30.0f;
        const Quaternion turned = AngleAxis(random.Range(0.0f, 360.0f), kUp);
        // Sinking a rock does not set it into a steep face: it has to be pushed back as well.
        const Vector3 buried = onCliff ? 1.1f * kDown - 0.7f * terrain.Normal(spot) : 0.4f * kDown;
        site.Place(*rocks[random.Range(0, 2)], spot, point + buried * size, turned, size, stone);
    }
}

} // namespace

void BuildForest(Site& site) {
    StrewRocks(site);
    Forester forester(site);
    // Groves and slopes draw from the same generator, so adding a grove also changes the trees on
    // the slopes.
    for (const Feature& feature : site.features) {
        if (feature.type == FeatureType::Grove)
            forester.PlantGrove(feature);
    }
    forester.PlantSlopes();
    forester.Close();
}
