/*
 * Builds a course from its scene JSON in an offscreen window and renders still pictures of it. The
 * constructor registers the component types, edits the expanded JSON, drops the components it has
 * no type for, and keeps handles to the riding line and to a camera of its own. Each picture then
 * places that camera relative to the line, hangs a posed rider from it if the shot has one, runs a
 * frame and reads the window back at half size. The camera is shared by all shots, so pose and
 * field of view are set again for each.
 */
#include "survey/Studio.h"

#include <cstdio>

#include "builders/Types.h"
#include "builders/course/CourseBuilder.h"
#include "builders/course/RidingLine.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Types.h"
#include "engine/audio/Types.h"
#include "engine/physics/Types.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/Types.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/Texture.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/scene/ObjectBuilders.h"
#include "engine/scene/Scenes.h"

namespace {

// The material is cloned because the texture is set on it: without the clone, the change would
// land on the shared resource. The object must have a skinned renderer on itself or below.
void Dress(SceneObject& object, std::string_view material, const std::string& texture) {
    Renderer& renderer = *object.GetComponentInChildren<SkinnedMeshRenderer>();
    renderer.useLightProbes = false;
    renderer.material = Resources::Require<Material>(material)->Clone();
    renderer.material->SetMainTexture(Resources::Require<Texture>(texture));
}

// Call this once the rider's joints are posed, since the board is laid out from where the toes
// are. Each binding goes to its toe and the deck to the midpoint, turned like the left foot: toes
// at x 0.2 and 0.6 put it at 0.4.
void StrapOnBoard(SceneObject& rider, const std::string& graphic) {
    SceneObject& board = Scenes::Spawn("Prefabs/Riders/Board", &rider);
    const Transform& left = rider.FindDescendant("L_toe")->GetTransform();
    const Transform& right = rider.FindDescendant("R_toe")->GetTransform();
    board.Find("LeftBinding")->GetTransform().SetPose(left.Position(), left.Rotation());
    board.Find("RightBinding")->GetTransform().SetPose(right.Position(), right.Rotation());
    board.Find("Snowboard")->GetTransform().SetPose(Lerp(left.Position(), right.Position(), 0.5f), left.Rotation());
    Dress(board, "Materials/Board", "Textures/Boards/" + graphic);
}

// The stand is a child of the camera, so the sitter's position and rotation are in camera space
// and hold for any viewpoint. It is returned as the root of the rider and board, which gives Take
// one object to destroy. The clip is looked up first, so an unknown name throws before anything is
// spawned.
SceneObject& Seat(const Sitter& sitter, SceneObject& camera) {
    const auto clips = Resources::Require<ClipSet>("Riders/Clips");
    const AnimationClip* clip = clips->Find(sitter.clip);
    if (!clip)
        throw ContentError(fmt::format("riders have no clip \"{}\"", sitter.clip));

    SceneObject& stand = Scenes::Create("Sitter", &camera);
    stand.GetTransform().SetLocalPose(sitter.position, FromEuler(sitter.rotation));
    SceneObject& rider = Scenes::Spawn("Meshes/Characters/" + sitter.model, &stand);
    Dress(rider, "Materials/Rider", "Textures/Characters/" + sitter.outfit);
    for (const AnimationClip::Track& track : clip->tracks) {
        Transform& joint = FindTrackTarget(rider, track.target)->GetTransform();
        // Only time 0 is sampled, so the rider holds the clip's opening pose.
        const JointPose pose = track.Sample(0.0f, LocalPoseOf(joint));
        joint.SetLocalPose(pose.position, pose.rotation);
    }
    StrapOnBoard(rider, sitter.board);
    return stand;
}

/// Does what the game's scene components would do at Ultra, before they are dropped: the pictures show the best of a
/// course, under its sky.
void ShowAsAtUltra(Json& object) {
    const Json* components = object.Find("components");
    if (components && components->Find("DontCull") && components->Find("MeshRenderer"))
        object["components"]["MeshRenderer"]["alwaysVisible"] = true;
    if (!object.Find("children"))
        return;
    for (Json& child : object["children"].Items()) {
        if (components && components->Find("DecorationSpawner"))
            child["template"] = false;
        // Keeps just the most detailed tree: of children LOD0 and LOD1, the first becomes active
        // and the second inactive.
        if (components && components->Find("TreeConfigurator"))
            child["active"] = child["name"].AsString() == "LOD0";
        ShowAsAtUltra(child);
    }
}

} // namespace

Viewpoint Viewpoint::FromJson(const Json& text) {
    Viewpoint view;
    // sscanf returns how many numbers it read and leaves the other fields alone, so one is enough
    // and the rest keep their defaults: "120,3" gives along 120 and across 3, with height 2.8, yaw
    // 0 and pitch 15.
    if (std::sscanf(text.AsString().c_str(), "%f,%f,%f,%f,%f", &view.along, &view.across, &view.height, &view.yaw,
                    &view.pitch) < 1)
        throw ContentError(fmt::format("\"{}\" is not a view", text.AsString()));
    return view;
}

void Sitter::Describe(TypeBuilder<Sitter>& type) {
    type.Field("model", &Sitter::model).Field("outfit", &Sitter::outfit).Field("board", &Sitter::board);
    type.Field("clip", &Sitter::clip).Field("position", &Sitter::position).Field("rotation", &Sitter::rotation);
}

void Shot::Describe(TypeBuilder<Shot>& type) {
    type.Field("view", &Shot::view).Field("fieldOfView", &Shot::fieldOfView).Field("rider", &Shot::rider);
}

Studio::Studio(std::string_view scene, int width, int height)
    : m_window({.width = 2 * width, .height = 2 * height, .offscreen = true}) {
    // Types must be registered before DropUnknownComponents runs, or the course would lose
    // components it needs, the riding line among them.
    RegisterAnimationTypes();
    RegisterAudioTypes();
    RegisterPhysicsTypes();
    RegisterRenderTypes();
    RegisterBuildersTypes();
    RenderQuality::Current().smoothEdges = false;
    RenderQuality::Current().detailDistanceScale = 3.0f;

    Json course = ObjectBuilders::Expand(Resources::ReadJson(fmt::format("Scenes/{}", scene)));
    // This has to come before the drop, as it recognises objects by components that may not
    // survive it.
    ShowAsAtUltra(course);
    DropUnknownComponents(course);
    m_line = Scenes::CreateFromJson(course).GetComponentInChildren<RidingLine>();
    if (!m_line)
        throw ContentError(fmt::format("the scene \"{}\" is not a course", scene));
    m_camera = &Scenes::Create("Camera").AddComponent<Camera>();
    m_camera->farClip = 3000.0f;
}

Image Studio::Take(const Shot& shot) {
    Aim(shot.view);
    m_camera->fieldOfView = shot.fieldOfView;
    if (shot.rider)
        Seat(*shot.rider, m_camera->GetObject()).Destroy();
    m_engine.Frame(0.0f, true);
    return m_window.ReadFrame().Halved();
}

// Starts from the line point nearest to the distance asked for and carries the remainder as a
// forward offset. If the spacing were 2, along 7.4 would pick point 4 and leave -0.6. The index
// stops at the last but one because the next point gives the heading, so the line needs two points
// or more; distances beyond either end continue straight on.
void Studio::Aim(const Viewpoint& view) {
    const std::vector<RidingLine::Point>& points = m_line->points;
    const int index = Clamp(RoundToInt(view.along / RidingLine::kSpacing), 0, static_cast<int>(points.size()) - 2);
    const Vector3 here = points[index].position;
    // Flattening the direction keeps the slope out of the heading, so height is measured straight
    // up and pitch from the horizontal, however steep the course is.
    const Quaternion downhill = LookRotation(ProjectOnPlane(points[index + 1].position - here, kUp));
    const Vector3 offset(view.across, view.height, view.along - RidingLine::kSpacing * static_cast<float>(index));
    m_camera->GetTransform().SetPose(here + downhill * offset, downhill * FromEuler({view.pitch, view.yaw, 0.0f}));
}
