/*
 * Furnishes the piste with props, nets, lifts and crowds, one call for each feature. Each function
 * turns the feature into spots on the terrain, builds or places its models there and hands the
 * result to the site. Nets, lifts and crowds also reserve their ground with KeepClear, which the
 * forest asks, so they have to be built before it. The features must already be split by side, as
 * AllFeatures leaves them. Crowds take their chance from the feature's position and side, so the
 * same course gets the same spectators.
 */
#include "builders/course/Furniture.h"

#include "builders/course/Site.h"
#include "builders/scenery/MeshSketch.h"
#include "engine/core/Random.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/render/assets/Material.h"

namespace {

constexpr Paint kDarkSteel{.color = {0.13f, 0.15f, 0.2f}};

// These match the model "Pylon".
constexpr float kCableHeight = 13.0f;
constexpr float kCableGauge = 2.4f; // either side of the pylons

// Nearer than this, a spectator has its full figure; beyond it, both kinds of crowd change to
// "FanDistant".
constexpr float kFanDetailDistance = 45.0f;
constexpr float kFanGroupLength = 14.0f; // the fans of a group change their level of detail together
// Each moving spectator is a draw of its own, so further away only the front row stands for the crowd.
constexpr float kMovingFanDistance = 90.0f;

// PlaceRow takes the count from this array, so a colour can be added here alone, though that
// changes the draw for existing crowds.
constexpr Color kJackets[] = {{1.0f, 0.42f, 0.12f}, {0.12f, 0.53f, 0.82f}, {1.0f, 0.79f, 0.2f},   {0.85f, 0.15f, 0.25f},
                              {0.2f, 0.7f, 0.45f},  {0.55f, 0.3f, 0.75f},  {0.95f, 0.95f, 0.95f}, {0.1f, 0.75f, 0.8f}};

/// -1 on the left of the piste, 1 on the right.
float Outward(const Feature& feature) {
    // A centred feature counts as being on the right.
    return feature.side == Side::Left ? -1.0f : 1.0f;
}

// Hangs one cable between two pylons, with a chair at a quarter and at three quarters of the way.
// The sag is a parabola that is zero at both ends: over 55 m the middle hangs 0.1 * 55 * 0.25,
// about 1.4 m, below the straight line. BuildLift works from the top down, so for the cable that
// goes up the direction is reversed to make the chairs face uphill.
void HangCable(Site& site, MeshSketch& cables, Spot spot, Vector3 from, Vector3 to, bool goesUp) {
    constexpr int kPieces = 4;
    const std::shared_ptr<Model> chair = Model::Find("Chair");
    const Quaternion facing = LookRotation(ProjectOnPlane(goesUp ? from - to : to - from, kUp));
    std::vector<Vector3> cable;
    for (int piece = 0; piece <= kPieces; ++piece) {
        const float share = static_cast<float>(piece) / kPieces;
        cable.push_back(Lerp(from, to, share) + kDown * 0.1f * Distance(from, to) * share * (1.0f - share));
        // The odd points keep the chairs clear of the pylons at both ends.
        if (piece % 2 == 1)
            site.Place(*chair, spot, cable.back(), facing, 1.0f, site.region.accent);
    }
    cables.Pipework(cable, 0.05f, 3);
}

/// Makes the figure jump up and down, unless the phase is 0.
MeshData Cheering(MeshData figure, float phase) {
    // The second uv set carries the phase to the shader in y; x stays as the model has it.
    for (Vector2& motion : figure.uv2s)
        motion.y = phase;
    return figure;
}

/// Where one spectator stands, and how.
struct Fan {
    // PlaceRow fills these members by position, so their order matters there.
    Vector3 position;
    Quaternion facing;
    float size;
    const Model* figure;
    int jacket; ///< of kJackets
    float hop;  ///< for a figure whose shader moves it: see Cheering

    Matrix4 Stand() const { return Compose(position, facing, Vector3(size)); }
};

/// Stands one row of a crowd between two distances from its uphill end.
std::vector<Fan> PlaceRow(const Terrain& terrain, const Feature& crowd, float from, float to, int row, Random& random) {
    const std::shared_ptr<Model> figures[] = {Model::Find("FanWaving"), Model::Find("FanCheering"),
                                              Model::Find("FanWatching")};
    std::vector<Fan> fans;
    // The gaps average 1.5 m, so a group of 12 m gets about eight spectators in each row.
    for (float further = from + random.Value(); further < to; further += random.Range(0.8f, 2.2f)) {
        Spot spot = terrain.SpotOf(crowd, further);
        // Rows are 1.2 m apart and the scatter is below 0.9 m, so at least 0.3 m remain between
        // one row and the next.
        spot.across += Outward(crowd) * (1.2f * static_cast<float>(row) + random.Range(0.0f, 0.9f));
        const Vector3 position = terrain.Point(spot) + kUp * crowd.height.value_or(0.0f);
        // From facing uphill, each spectator turns 25 to 85 degrees towards the piste; Outward
        // mirrors the turn on the left.
        const Quaternion facing =
            terrain.Facing(spot.along) * AngleAxis(Outward(crowd) * random.Range(25.0f, 85.0f), kUp);
        const Model* figure = figures[random.Range(0, static_cast<int>(std::size(figures)))].get();
        const int jacket = random.Range(0, static_cast<int>(std::size(kJackets)));
        const float size = random.Range(0.95f, 1.12f);
        // Four in ten stand still, and the others get different phases so that they do not jump in
        // step. Only StillCrowd uses this value, but it is drawn for all rows.
        const float hop = random.Chance(0.6f) ? random.Range(1.0f, 8.0f) : 0.0f;
        fans.push_back({position, facing, size, figure, jacket, hop});
    }
    return fans;
}

/// The front row: one mesh, most of whose figures hop by their shader.
Json StillCrowd(const Site& site, const std::vector<Fan>& row) {
    // Merges the row into two meshes, one of full figures and one of simple ones. Both use the
    // same place, jacket and hop for each spectator, so that little changes when one replaces the
    // other. The far mesh has no maxDistance, which keeps the front row in sight when the rows
    // behind have gone.
    const std::shared_ptr<Model> distant = Model::Find("FanDistant");
    MeshData near;
    MeshData far;
    for (const Fan& fan : row) {
        near.Append(Cheering(fan.figure->Tinted(kJackets[fan.jacket]), fan.hop), fan.Stand());
        far.Append(Cheering(distant->Tinted(kJackets[fan.jacket]), fan.hop), fan.Stand());
    }
    // The casters get a copy, which has to be taken before `far` is moved into the levels below.
    site.casters->meshes.push_back(std::make_shared<Mesh>(far));
    const Json levels =
        Json::List({Json::Map({{"mesh", std::make_shared<Mesh>(std::move(near))}, {"maxDistance", kFanDetailDistance}}),
                    Json::Map({{"mesh", std::make_shared<Mesh>(std::move(far))}})});
    Json object = ObjectWith("MeshRenderer", Json::Map({{"levels", levels}, {"material", site.sceneryMaterial}}));
    object["layer"] = "terrain_deco_small";
    return object;
}

/// The rows behind it, each spectator an object of its own that plays idles one after another. Seen from afar they
/// are as simple as the front row's, and further still they are not drawn.
class MovingCrowd {
public:
    MovingCrowd(const Site& site, int seed) : m_site(site), m_distant(Model::Find("FanDistant")), m_random(seed) {}

    // Each spectator is an animated parent with the mesh on a child. Place and rotation go on the
    // parent and the size on the child, so the parent keeps its own scale.
    Json Make(const std::vector<Fan>& rows) {
        Json throng = ObjectWith("SnowboardCrowdSpawner", Json::Map());
        throng["layer"] = "terrain_deco_small";
        for (const Fan& fan : rows) {
            const Json levels = Json::List(
                {Json::Map({{"mesh", MeshOf(*fan.figure, fan.jacket)}, {"maxDistance", kFanDetailDistance}}),
                 Json::Map({{"mesh", MeshOf(*m_distant, fan.jacket)}, {"maxDistance", kMovingFanDistance}})});
            Json figure =
                ObjectWith("MeshRenderer", Json::Map({{"levels", levels}, {"material", m_site.sceneryMaterial}}));
            figure["name"] = "Figure";
            figure["scale"] = fan.size;

            Json spectator = ObjectWith("Animator", Json::Map({{"controller", "Scenery/Crowd"}}));
            // Drawn from this class's own generator, so it has no influence on where PlaceRow puts
            // anyone.
            spectator["components"]["SnowboardCrowdAnimator"] =
                Json::Map({{"gender", m_random.Chance(0.5f) ? "female" : "male"}});
            spectator["name"] = "spectator";
            spectator["position"] = fan.position;
            spectator["rotation"] = fan.facing;
            spectator["children"].Append(std::move(figure));
            throng["children"].Append(std::move(spectator));
        }
        return throng;
    }

private:
    std::shared_ptr<Mesh> MeshOf(const Model& figure, int jacket) {
        // The first request for a figure and jacket inserts an empty pointer, which is filled
        // through the reference; later spectators alike in both share that mesh. BuildCrowd keeps
        // one MovingCrowd for all its groups, so they share as well.
        std::shared_ptr<Mesh>& mesh = m_meshes[{&figure, jacket}];
        if (!mesh)
            mesh = std::make_shared<Mesh>(figure.Tinted(kJackets[jacket]));
        return mesh;
    }

    const Site& m_site;
    std::shared_ptr<Model> m_distant;
    Random m_random;
    std::map<std::pair<const Model*, int>, std::shared_ptr<Mesh>> m_meshes;
};

} // namespace

void BuildProp(Site& site, const Feature& prop) {
    const std::shared_ptr<Model> model = Model::Find(prop.name);
    const Terrain& terrain = site.terrain;
    const Spot spot = terrain.SpotOf(prop);
    // A model's front faces uphill; its angle turns that towards the piste.
    Quaternion rotation = terrain.Facing(spot.along) * AngleAxis(Outward(prop) * prop.angle.value_or(0.0f), kUp);
    // Multiplied from the left, the tilt comes after the turn: the model is first turned to its
    // heading and then leaned with the slope as a whole.
    if (model->followsSlope)
        rotation = FromToRotation(kUp, terrain.Normal(spot)) * rotation;
    const Vector3 position = terrain.Point(spot) + kUp * prop.height.value_or(0.0f);
    site.Place(*model, spot, position, rotation, prop.scale, prop.color.value_or(site.region.accent));

    // Only a prop that has collision and a clearing and stands within the piste's edges gets in
    // the way of riding lines. Its obstacle is a square as wide as the collision mesh: 2 m at a
    // scale of 1.5 give 3 m, starting 1.5 m before the spot.
    if (model->collision && model->clearing > 0.0f && terrain.BeyondEdge(spot) < 0.0f) {
        const float size = model->collision->GetBounds().Size().x * prop.scale;
        site.lineFeatures.push_back(
            {RidingLine::Kind::Obstacle, spot.along - size / 2.0f, spot.across, size, size, position, position});
    }
}

void BuildNet(Site& site, const Feature& net) {
    constexpr float kPanel = 4.0f;
    const float length = net.length.value_or(48.0f);
    const float height = net.height.value_or(1.7f);
    // The net is rounded up to whole panels: 48 m need 12 panels and 13 posts, while 50 m become
    // 13 panels, 52 m long, with 14 posts.
    const int posts = CeilToInt(length / kPanel) + 1;
    MeshSketch poles{.paint = kDarkSteel};
    MeshData mesh;
    for (int post = 0; post < posts; ++post) {
        const float further = kPanel * static_cast<float>(post);
        const Vector3 foot = site.terrain.Point(site.terrain.SpotOf(net, further));
        poles.Tube(foot + kDown * 0.3f, foot + kUp * (height + 0.25f), 0.05f, 0.04f, 3);
        // Two vertices for each post, the top one first, make the grid of two columns that is
        // indexed below.
        mesh.positions.insert(mesh.positions.end(), {foot + kUp * height, foot + kDown * 0.1f});
        // Dividing by the height keeps the net's pattern in proportion: a panel of 4 m at a height
        // of 1.7 m spans 2.35 repeats.
        mesh.uvs.insert(mesh.uvs.end(), {{further / height, 0.0f}, {further / height, 1.0f}});
    }
    AppendGridIndices(mesh.indices, 0, 2, posts);
    site.Decorate(poles.data, site.terrain.SpotOf(net), "terrain_deco_small");
    site.KeepClear(site.terrain.SpotOf(net, length / 2.0f), {3.0f, length / 2.0f});

    // The blocker is made from the mesh before the renderer's line moves it away.
    Json object = SolidObject(mesh, "blocker", "collision_blocker");
    object["components"]["MeshRenderer"] = Json::Map({{"mesh", std::make_shared<Mesh>(std::move(mesh))},
                                                      {"material", "Scenery/Materials/Net"},
                                                      {"maxDistance", 260.0f}});
    site.Add("net", std::move(object));
}

// Sets pylons on a straight line from top to bottom and hangs cables between those that stand.
// Spans are stretched to fit the length: 330 m give 6 of 55 m, and 300 m give 5 of 60 m. There is
// at least one, since spotAt divides by their number.
void BuildLift(Site& site, const Feature& lift) {
    constexpr float kSpan = 55.0f;
    const Terrain& terrain = site.terrain;
    const std::shared_ptr<Model> pylon = Model::Find("Pylon");
    const float length = lift.length.value_or(330.0f);
    const int spans = std::max(RoundToInt(length / kSpan), 1);

    // It runs straight, whatever the piste does.
    Spot last = terrain.SpotOf(lift, length);
    last.across += lift.drift;
    const Vector3 top = terrain.Point(terrain.SpotOf(lift));
    const Vector3 bottom = terrain.Point(last);
    const Quaternion facing = LookRotation(ProjectOnPlane(bottom - top, kUp));
    // Interpolates in the world and then finds the matching spot on the course, which keeps the
    // line straight where the piste bends.
    const auto spotAt = [&](float span) { return terrain.Locate(Lerp(top, bottom, span / static_cast<float>(spans))); };

    MeshSketch cables{.paint = kDarkSteel};
    std::optional<Vector3> previous;
    for (int span = 0; span <= spans; ++span) {
        const Spot spot = spotAt(static_cast<float>(span));
        const bool isEnd = span == 0 || span == spans;
        // A pylon that would stand on the piste or within 1 m of its edge is left out, except at
        // the ends. `previous` then stays as it is, so the next cable bridges the gap, and with a
        // span of 110 m it sags 2.75 m instead of 1.4.
        if (!isEnd && std::abs(spot.across) < terrain.StationAt(spot.along).halfWidth + 1.0f)
            continue;
        const Vector3 foot = terrain.Point(spot);
        site.Place(*pylon, spot, foot, facing, 1.0f, site.region.accent);
        for (const float side : {-1.0f, 1.0f}) {
            // All pylons face the same way, so this offset fits both ends of a cable and the two
            // cables run parallel.
            const Vector3 sheave = facing * Vector3(side * kCableGauge, kCableHeight, 0.0f);
            if (previous)
                HangCable(site, cables, spot, *previous + sheave, foot + sheave, side > 0.0f);
        }
        previous = foot;
    }
    // Apart from the other scenery, since they are too thin to throw anything but a dotted shadow.
    const auto mesh = std::make_shared<Mesh>(std::move(cables.data));
    site.Add("cables",
             ObjectWith("MeshRenderer",
                        Json::Map({{"mesh", mesh}, {"material", site.sceneryMaterial}, {"maxDistance", 300.0f}})));
    // Five steps to a span, 11 m apart at 55 m, reserve the ground under the whole line, including
    // where a pylon was left out.
    for (float span = 0.0f; span < static_cast<float>(spans); span += 0.2f)
        site.KeepClear(spotAt(span), Vector2(6.5f));
}

void BuildCrowd(Site& site, const Feature& crowd) {
    const float length = crowd.length.value_or(24.0f);
    // The side is part of the seed so that crowds facing each other differ: at 120 m the left one
    // gets 121 and the right one 122.
    const int seed = RoundToInt(crowd.at) + static_cast<int>(crowd.side);
    Random random(seed);
    MovingCrowd moving(site, seed + 1);
    // The default 24 m make two groups of 12 m, each with a level of detail of its own.
    const int groups = CeilToInt(length / kFanGroupLength);
    for (int group = 0; group < groups; ++group) {
        const float from = length * static_cast<float>(group) / static_cast<float>(groups);
        const float to = from + length / static_cast<float>(groups);
        // All rows draw from one generator in turn, so changing the order of these calls moves the
        // spectators.
        site.Add("crowd", StillCrowd(site, PlaceRow(site.terrain, crowd, from, to, 0, random)));

        // The rows behind the first come only on the best devices.
        std::vector<Fan> behind;
        for (const int row : {1, 2})
            std::ranges::move(PlaceRow(site.terrain, crowd, from, to, row, random), std::back_inserter(behind));
        site.Add("crowd", moving.Make(behind));
    }
    site.KeepClear(site.terrain.SpotOf(crowd, length / 2.0f), {7.0f, length / 2.0f + 3.0f});
}
