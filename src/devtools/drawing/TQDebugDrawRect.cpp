/*
 * Marks a screen rectangle by drawing lines from a camera made for that purpose.
 * ApplyOnDebugCamera converts the pixel corners to that camera's coordinates and stores them in a
 * component on the camera's object. From then on OnAfterRender draws the outline and four moving
 * lines from the stored corners. The camera is shared through a static handle and reused, while
 * the component is replaced on each call.
 */
#include "devtools/drawing/TQDebugDrawRect.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/assets/Material.h"
#include "engine/scene/Scenes.h"

namespace TQPlugin {
namespace {

constexpr float kCameraSize = 10.0f;
constexpr float kCameraDepth = 99999.0f;
constexpr Color kRed{1.0f, 0.0f, 0.0f};
constexpr Color kGreen{0.0f, 1.0f, 0.0f};

} // namespace

void TQDebugDrawRect::Describe(TypeBuilder<TQDebugDrawRect>& type) {
    type.Name("TQPlugin.TQDebugDrawRect").Base<Component>();
    type.Field("TL", &TQDebugDrawRect::TL);
    type.Field("TR", &TQDebugDrawRect::TR);
    type.Field("BL", &TQDebugDrawRect::BL);
    type.Field("BR", &TQDebugDrawRect::BR);
}

void TQDebugDrawRect::ApplyOnDebugCamera(Vector2 topLeft, Vector2 topRight, Vector2 bottomLeft, Vector2 bottomRight) {
    // Must come before GetOrAddComponent: afterwards it would destroy the new rectangle as well.
    // The camera itself stays.
    ClearDebugDraws();
    CreateDebugCamera();
    const float size = s_camera->orthographicSize;
    TQDebugDrawRect& rect = s_camera->GetObject().GetOrAddComponent<TQDebugDrawRect>();
    rect.TL = ApplyScreenSpaceCoordonates(topLeft, size);
    rect.TR = ApplyScreenSpaceCoordonates(topRight, size);
    rect.BL = ApplyScreenSpaceCoordonates(bottomLeft, size);
    rect.BR = ApplyScreenSpaceCoordonates(bottomRight, size);
}

void TQDebugDrawRect::CreateDebugCamera() {
    // Lets ApplyOnDebugCamera call this each time without piling up cameras.
    if (s_camera)
        return;
    SceneObject& object = Scenes::Create("UIDebugCamera");
    object.KeepAcrossScenes();
    // Clearing nothing keeps the picture of the earlier cameras, and the empty culling mask keeps
    // scene objects out, so that just the lines are added. The large depth puts this camera last.
    s_camera = &object.AddComponent<Camera>([](Camera& camera) {
        camera.orthographic = true;
        camera.orthographicSize = kCameraSize;
        camera.depth = kCameraDepth;
        camera.clear = CameraClear::Nothing;
        camera.cullingMask = LayerMask::Of({});
    });
}

void TQDebugDrawRect::ClearDebugDraws() {
    // Destroyed at once, so that the GetOrAddComponent that follows in ApplyOnDebugCamera cannot
    // pick up the old component.
    for (TQDebugDrawRect* rect : Scenes::FindComponents<TQDebugDrawRect>())
        rect->DestroyNow();
}

// Maps pixels to -1..1, then stretches by aspect and size. On a 1920 by 1080 screen with size 10,
// the point (1920, 540) becomes (1, 0) and then about (17.8, 0), the middle of the right edge.
Vector2 TQDebugDrawRect::ApplyScreenSpaceCoordonates(Vector2 point, float aCameraSize) {
    return (point / Screen::Size() * 2.0f - 1.0f) * Vector2(Screen::Aspect(), 1.0f) * aCameraSize;
}

void TQDebugDrawRect::OnCreate() {
    m_lineMat = Resources::Load<Material>("Support/Line");
}

void TQDebugDrawRect::OnAfterRender(Camera&) {
    DrawRect(TL, TR, BL, BR);

    const float time = Time::Unscaled();
    // Goes from 0 to 1 and back in about 6.3 seconds. Unscaled time keeps the lines moving while
    // the game is paused.
    const float sweep = (std::sin(time) + 1.0f) / 2.0f;
    const auto between = [sweep](Vector2 first, Vector2 second) { return sweep * first + (1.0f - sweep) * second; };
    // Cosine and sine of the same angle make the two pairs take turns: at time 0 the upright pair
    // is opaque and the level pair invisible, and about 0.39 seconds later it is the other way
    // round.
    const Color upright = kGreen.WithAlpha(std::abs(std::cos(4.0f * time)));
    const Color level = kGreen.WithAlpha(std::abs(std::sin(4.0f * time)));
    // At sweep 1 this line is the diagonal from TL to BR, at 0.5 it joins the middles of the top
    // and bottom edges, and at 0 it is the other diagonal. The next line mirrors it.
    DrawLine(between(TL, TR), between(BR, BL), upright);
    DrawLine(between(TR, TL), between(BL, BR), upright);
    DrawLine(between(TL, BL), between(BR, TR), level);
    DrawLine(between(BL, TL), between(TR, BR), level);
}

void TQDebugDrawRect::DrawRect(Vector2 topLeft, Vector2 topRight, Vector2 bottomLeft, Vector2 bottomRight) const {
    DrawLine(topLeft, topRight);
    DrawLine(topLeft, bottomLeft);
    DrawLine(topRight, bottomRight);
    DrawLine(bottomLeft, bottomRight);
}

void TQDebugDrawRect::DrawRect(Rect rect) const {
    // Here y grows upwards: a Rect at (0, 0) of size 4 by 2 has its top left corner at (0, 2) and
    // its bottom right one at (4, 0).
    DrawRect({rect.x, rect.Max().y}, rect.Max(), rect.Min(), {rect.Max().x, rect.y});
}

void TQDebugDrawRect::DrawBounds(const Bounds& bounds) const {
    // The depth of the bounds is dropped.
    DrawRect({bounds.min.x, bounds.min.y, bounds.Size().x, bounds.Size().y});
}

void TQDebugDrawRect::DrawLine(Vector2 from, Vector2 to) const {
    // The alpha falls to zero and returns about every 1.6 seconds.
    DrawLine(from, to, kRed.WithAlpha(std::abs(std::cos(2.0f * Time::Unscaled()))));
}

void TQDebugDrawRect::DrawLine(Vector2 from, Vector2 to, Color color) const {
    // Without the material nothing is drawn.
    if (m_lineMat)
        Graphics::DrawLine({from, Z_DISTANCE_FROM_CAMERA}, {to, Z_DISTANCE_FROM_CAMERA}, color, *m_lineMat);
}

} // namespace TQPlugin
