/*
 * Dresses a figure in wardrobe items and describes it as an object tree. The items are lofts, all
 * appended to one mesh, so a rider has a single skin whatever it wears. BuildRiderModel puts that
 * skin beside the skeleton's joint objects, while BuildWardrobeItem makes one item without a
 * skeleton.
 */
#include "builders/rider/RiderModel.h"

#include "builders/rider/Loft.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/assets/Mesh.h"

namespace {

struct Figure {
    static void Describe(TypeBuilder<Figure>& type) {
        type.Name("RiderFigure").Field("bulk", &Figure::bulk).Field("wears", &Figure::wears);
    }

    float bulk = 1.0f;
    std::vector<std::string> wears;
};

/// Items by name, each made of named lofts.
struct Wardrobe : Asset {
    static std::shared_ptr<Wardrobe> FromJson(const Json& json) {
        auto wardrobe = std::make_shared<Wardrobe>();
        wardrobe->items = ::FromJson<decltype(items)>(json);
        return wardrobe;
    }

    // Without a skeleton the item gets no skin weights. An unknown name is an error, not an empty
    // item.
    void AppendItem(MeshData& mesh, const std::string& item, const Skeleton* skeleton, float bulk) const {
        const auto found = items.find(item);
        if (found == items.end())
            throw ContentError("the wardrobe has no \"" + item + "\"");
        for (const auto& piece : found->second)
            AtPlace(piece.first, [&] { AppendLoft(mesh, piece.second, skeleton, bulk); });
    }

    std::map<std::string, std::map<std::string, Loft>> items;
};

std::shared_ptr<Mesh> BuildSkin(const Figure& figure, const Skeleton& skeleton) {
    const auto wardrobe = Resources::Require<Wardrobe>("Riders/Wardrobe");
    MeshData mesh;
    for (const std::string& item : figure.wears)
        wardrobe->AppendItem(mesh, item, &skeleton, figure.bulk);
    // Joints must be listed in the skeleton's order, since the skin weights refer to them by
    // index. Each inverse takes a vertex from the figure at rest into the joint's own space.
    for (const Skeleton::Joint& joint : skeleton.Joints()) {
        const JointPose& rest = joint.restInFigure;
        mesh.joints.push_back({joint.name, glm::inverse(Compose(rest.position, rest.rotation, kOne))});
    }
    return std::make_shared<Mesh>(std::move(mesh));
}

} // namespace

Json BuildRiderModel(const Json& figure) {
    const auto skeleton = Resources::Require<Skeleton>("Riders/Skeleton");
    const Json renderer =
        Json::Map({{"mesh", BuildSkin(FromJson<Figure>(figure), *skeleton)}, {"material", "Materials/Rider"}});

    // The skin is added as one more child, next to the objects of the skeleton.
    Json children = skeleton->DescribeObjects();
    children.Append(Json::Map({{"name", "Skin"}, {"components", Json::Map({{"SkinnedMeshRenderer", renderer}})}}));
    return Json::Map({{"children", children}});
}

std::shared_ptr<Mesh> BuildWardrobeItem(const std::string& item) {
    MeshData mesh;
    // A bulk of 1 leaves padded pieces at the size they were modelled.
    Resources::Require<Wardrobe>("Riders/Wardrobe")->AppendItem(mesh, item, nullptr, 1.0f);
    return std::make_shared<Mesh>(std::move(mesh));
}
