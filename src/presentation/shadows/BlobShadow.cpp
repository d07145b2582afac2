/*
 * Poses a shadow patch beneath the board and feeds its material a height value and a colour. The
 * shadow quality decides both whether the patch exists and whether the component is enabled, first
 * on creation and again after a quality change. The late tick then projects the board's position
 * onto the plane of the ground hit and updates the patch there.
 */
#include "presentation/shadows/BlobShadow.h"

#include "engine/render/assets/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Scenes.h"
#include "framework/level/TQLevelInfo.h"
#include "framework/quality/TQQualitySettings.h"
#include "presentation/rider/SnowboardFeetIK.h"
#include "riding/SnowboardPawn.h"
#include "riding/physics/SnowboardPhysicsComponent.h"

namespace TQ_SnowboardGame {

namespace {

constexpr int kNotGroundableLayer = 26;
constexpr float kTouchingDistance = 0.05f; ///< metres
constexpr float kBailedValue = 1.0f;
constexpr float kRailValue = 2.0f;
constexpr float kDarkening = 1.5f; ///< of the ambient light

const ShaderName kShadowColor = "_ShadowColor";
const ShaderName kDistance = "_Distance";

} // namespace

void BlobShadow::Describe(TypeBuilder<BlobShadow>& type) {
    type.Name("TQ_SnowboardGame.BlobShadow").Base<Component>();
    type.Field("m_boardRoot", &BlobShadow::m_boardRoot);
    type.Field("feetIKController", &BlobShadow::feetIKController);
    type.Field("m_groundOffset", &BlobShadow::m_groundOffset);
    type.Method("RemoveBlobShadow", &BlobShadow::RemoveBlobShadow);
}

// Takes away the point's signed distance from the plane, so the normal must have unit length. With
// point (0, 3, 0), plane point (5, 1, 5) and normal (0, 1, 0) the distance is 2 and the result (0,
// 1, 0).
Vector3 BlobShadow::GetPointOnPlane(Vector3 point, Vector3 existingPointOnPlane, Vector3 planeNormal) {
    return point - Dot(point - existingPointOnPlane, planeNormal) * planeNormal;
}

void BlobShadow::CreateShadow() {
    if (!m_shadowPlane)
        m_shadowPlane = &Scenes::Spawn("character_shadow", &GetObject());
}

void BlobShadow::DestroyShadow() {
    if (m_shadowPlane)
        m_shadowPlane->Destroy();
    // Clearing the handle lets CreateShadow() spawn a new patch when the quality rises again.
    m_shadowPlane = nullptr;
}

void BlobShadow::RemoveBlobShadow() {
    DestroyShadow();
    Destroy();
}

void BlobShadow::OnCreate() {
    m_pawn = GetComponent<SnowboardPawn>();
    QualityChanged();
    TQQualitySettings::OnQualitySettingsApplied.Subscribe(this, &BlobShadow::QualityChanged);
}

void BlobShadow::QualityChanged() {
    const bool wanted = TQQualitySettings::shadowQuality > eQualityLevel::Min;
    SetEnabled(wanted);
    if (wanted)
        CreateShadow();
    else
        DestroyShadow();
}

void BlobShadow::UpdateShadowPosition() {
    if (!m_shadowPlane || !m_pawn || !m_boardRoot)
        return;
    const Transform& board = m_boardRoot->GetTransform();
    const float feetHold = feetIKController ? feetIKController->IKWeight() : 0.0f;
    const Vector3 normal = Normalized(Lerp(m_pawn->WorldGroundHit.normal, board.Up(), feetHold));
    const RayHit& ground = m_pawn->PhysicsComponent().IsWheelGrounded() ? m_pawn->GroundHit : m_pawn->WorldGroundHit;
    const Vector3 position = GetPointOnPlane(board.Position(), ground.point, normal) + normal * m_groundOffset;
    // The cross product gives a forward direction within the plane, so the patch follows the
    // board's heading while lying along the ground.
    m_shadowPlane->GetTransform().SetPose(position, LookRotation(Cross(board.Right(), normal), normal));

    Renderer& patch = *m_shadowPlane->GetComponent<Renderer>();
    // With no ground below, it would hang in the air under the board.
    patch.SetEnabled(ground.normal != kZero);
    Material& material = *patch.OwnMaterial();
    material.SetFloat(kDistance, DistanceValue(Distance(position, board.Position())));
    if (const TQLevelInfo* level = TQLevelInfo::Instance()) {
        const TQLevelInfo::LightingInfo& light = level->lightingInfo;
        material.SetVector(kShadowColor, light.AmbientColor.Rgba() * light.AmbientBrightness / kDarkening);
    }
}

float BlobShadow::DistanceValue(float metres) const {
    const Collider* ground = m_pawn->GroundHit.collider;
    if (m_pawn->PawnMode() == eSnowboardPawnMode::Grinding ||
        (ground && ground->GetObject().Layer() == kNotGroundableLayer))
        return kRailValue;
    // The max() also keeps the base from going negative, for which a fractional power is not a
    // number.
    const float value = std::pow(std::max(metres - kTouchingDistance, 0.0f) * 2.0f, 0.9f);
    return m_pawn->PawnMode() == eSnowboardPawnMode::Bailed ? std::max(value, kBailedValue) : value;
}

} // namespace TQ_SnowboardGame
