/*
 * Outlines the margin area of a camera and the labels that leave it. A routine started on creation
 * rescans the labels every two seconds and stores those outside; the render callback draws the
 * area, the sweeping lines and a box around each stored label. Drawing measures the labels afresh,
 * so a box follows its label between scans, while joining or leaving the list waits for the next
 * one. The static margin test works without an instance.
 */
#include "framework/overscan/TQCameraDrawOverscan.h"

#include "engine/core/Text.h"
#include "engine/gui/GuiText.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/assets/Material.h"
#include "engine/scene/Scenes.h"
#include "framework/overscan/TQOverscanContainer.h"

namespace TQ_GameplayFramework::Support {
namespace {

constexpr float kSecondsBetweenScans = 2.0f;

} // namespace

void TQCameraDrawOverscan::Describe(TypeBuilder<TQCameraDrawOverscan>& type) {
    type.Name("TQ_GameplayFramework.Support.TQCameraDrawOverscan").Base<Component>();
}

// Converts two opposite viewport corners to world space. With a margin of 0.05 they are (0.05,
// 0.05) and (0.95, 0.95), so a view 20 units wide and centred on 0 gives x from -9 to 9.
Rect TQCameraDrawOverscan::GetMarginRect(const Camera& camera) {
    const Vector3 bottomLeft = camera.ViewportToWorldPoint({MARGIN, MARGIN, 0.0f});
    const Vector3 topRight = camera.ViewportToWorldPoint({1.0f - MARGIN, 1.0f - MARGIN, 0.0f});
    return {bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y};
}

bool TQCameraDrawOverscan::IsOutOfBounds(const Camera& camera, const Bounds& bounds, eOverscanAxis axes) {
    const Rect safe = GetMarginRect(camera);
    const bool isOutSideways = bounds.min.x < safe.Min().x || bounds.max.x > safe.Max().x;
    const bool isOutVertically = bounds.min.y < safe.Min().y || bounds.max.y > safe.Max().y;
    // Sticking out on a single requested axis is enough; an axis that is not in `axes` is ignored
    // however far the bounds reach.
    return (HasAxis(axes, eOverscanAxis::X) && isOutSideways) || (HasAxis(axes, eOverscanAxis::Y) && isOutVertically);
}

void TQCameraDrawOverscan::ApplyOnUICameras() {
    for (const Camera* camera : Scenes::FindComponents<Camera>()) {
        // Lowered first because the fragments below are lower case: "UICamera" matches through
        // "ui". The fragment may stand anywhere in the name.
        const std::string name = ToLower(camera->Name());
        if (Contains(name, "ui") || Contains(name, "loading_cam"))
            camera->GetObject().GetOrAddComponent<TQCameraDrawOverscan>();
    }
}

void TQCameraDrawOverscan::OnCreate() {
    m_lineMat = Resources::Load<Material>("Support/Line");
    StartRoutine(UpdateOutOfBoundsElements());
}

Routine TQCameraDrawOverscan::UpdateOutOfBoundsElements() {
    while (true) {
        ScanOutOfBounds();
        co_await Wait::Seconds(kSecondsBetweenScans);
    }
}

void TQCameraDrawOverscan::ScanOutOfBounds() {
    // The list is rebuilt from nothing, so a label that has come back inside loses its box.
    m_arOutOfBoundsRenderers.clear();
    const Camera* camera = GetComponent<Camera>();
    for (const GuiText* label : Scenes::FindComponents<GuiText>()) {
        // On an object without a camera the list stays empty.
        if (camera && IsOutOfBounds(*camera, DrawnBounds(label->GetObject())))
            m_arOutOfBoundsRenderers.push_back(&label->GetObject());
    }
}

void TQCameraDrawOverscan::OnAfterRender(Camera& camera) {
    if (!m_lineMat)
        return;
    const Rect safe = GetMarginRect(camera);
    DrawRect(safe);
    DrawSweepingLines(safe);
    for (const SceneObject* renderer : m_arOutOfBoundsRenderers) {
        // A label may have been destroyed since the last scan, which leaves an empty handle in the
        // list.
        if (!renderer)
            continue;
        const Bounds bounds = DrawnBounds(*renderer);
        DrawRect(Rect::Around(bounds.Center(), bounds.Size()));
    }
}

void TQCameraDrawOverscan::DrawLine(Vector2 from, Vector2 to, Color color) const {
    // Both ends get the same depth, a fixed distance along z from this object, so that the flat
    // shapes are drawn in front of the camera's position and not at it.
    const float depth = GetTransform().Position().z + Z_DISTANCE_FROM_CAMERA;
    Graphics::DrawLine({from, depth}, {to, depth}, color, *m_lineMat);
}

void TQCameraDrawOverscan::DrawRect(const Rect& rect) const {
    // The alpha is |cos(2t)|, which goes from full to clear and back about every 1.57 seconds.
    const Color pulsingRed{1.0f, 0.0f, 0.0f, std::abs(std::cos(2.0f * Time::SinceLevelLoad()))};
    const Vector2 corners[] = {rect.Min(), {rect.Max().x, rect.y}, rect.Max(), {rect.x, rect.Max().y}};
    // The modulo joins the fourth corner to the first and closes the outline.
    for (std::size_t side = 0; side < std::size(corners); ++side)
        DrawLine(corners[side], corners[(side + 1) % std::size(corners)], pulsingRed);
}

/// Four lines through the middle, whose ends slide along the edges.
void TQCameraDrawOverscan::DrawSweepingLines(const Rect& rect) const {
    const float time = Time::SinceLevelLoad();
    const Vector2 half = rect.Size() / 2.0f;
    // `reach` counts in half sizes from the centre: for a half size of (9, 5), a reach of (0.5, 1)
    // draws from (-4.5, -5) to (4.5, 5) around the centre.
    const auto drawThroughMiddle = [&](Vector2 reach, float alpha) {
        DrawLine(rect.Center() - reach * half, rect.Center() + reach * half, {0.0f, 1.0f, 0.0f, std::abs(alpha)});
    };
    // The two signs give mirrored pairs. Lines ending on the top and bottom edges fade with the
    // cosine and those ending on the sides with the sine, so one pair is brightest when the other
    // is clear.
    for (const float slide : {std::sin(time), -std::sin(time)}) {
        drawThroughMiddle({slide, 1.0f}, std::cos(4.0f * time));
        drawThroughMiddle({1.0f, slide}, std::sin(4.0f * time));
    }
}

} // namespace TQ_GameplayFramework::Support
