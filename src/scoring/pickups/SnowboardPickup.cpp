/*
 * Runs a collectible that spins on the course, keeps its readable side towards the camera and
 * rewards the first player for touching it. OnBegin either prepares it or hides it for the whole
 * ride. From then on m_isPickedUp is the state that matters: Hide sets it, and both the spinning
 * and the volume test heed it.
 */
#include "scoring/pickups/SnowboardPickup.h"

#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Scenes.h"
#include "framework/players/TQPawn.h"
#include "framework/quality/TQQualitySettings.h"
#include "framework/session/CloneNames.h"
#include "framework/session/TQGameState.h"
#include "framework/session/TQWorldInfo.h"
#include "scoring/session/SnowboardGame.h"
#include "scoring/session/SnowboardPlayerState.h"

namespace TQ_SnowboardGame {

namespace {

constexpr float kReach = 1.5f;       ///< metres
constexpr float kTurnSpeed = 100.0f; ///< degrees a second
constexpr float kGlowBehind = 1.0f;  ///< metres
constexpr float kVanishSeconds = 2.0f;

// A replay has no network connection even when it shows a multiplayer match, so the previous
// results are consulted as well. A current profile is required too.
bool IsSinglePlayerRide() {
    const TQWorldInfo& world = *TQWorldInfo::Instance();
    const bool isReplayOfMatch = world.ActiveGame() && world.ActiveGame()->IsReplay() && world.previousGameResults &&
                                 world.previousGameResults->isMultiplayerGame;
    return !world.HasNetworkConnected() && !isReplayOfMatch && SnowboardPlayerProfile::Current();
}

} // namespace

void SnowboardPickup::Describe(TypeBuilder<SnowboardPickup>& type) {
    type.Name("TQ_SnowboardGame.SnowboardPickup").Base<TQFrameworkBehaviour>();
    type.Field("isManualCollider", &SnowboardPickup::m_isManualCollider);
    type.Field("glowParticle", &SnowboardPickup::m_glowParticle);
}

void SnowboardPickup::OnCreate() {
    StripCloneSuffix(GetObject());
}

void SnowboardPickup::OnBegin() {
    if (auto* sphere = GetComponent<SphereCollider>()) {
        sphere->SetTrigger(true);
        // A manual collider keeps the radius it was given in the level.
        if (!m_isManualCollider)
            sphere->SetRadius(kReach);
    }
    // Hiding also sets m_isPickedUp, so a pickup that is not on offer cannot be collected later.
    if (!IsSinglePlayerRide() || !IsAvailable()) {
        Hide();
        return;
    }
    if (SceneObject* glow = SpawnEffect("Particles/Pickup_Glow"))
        m_glowParticle = glow;
    // As a child of the pickup, the glow moves along with it.
    if (m_glowParticle)
        m_glowParticle->SetParent(&GetObject());
}

SceneObject* SnowboardPickup::SpawnEffect(std::string_view path) const {
    const eQualityLevel quality = TQQualitySettings::particleQuality;
    // Below medium quality there is no effect, so callers have to expect null.
    if (quality < eQualityLevel::Med)
        return nullptr;
    // Medium quality has templates of its own: "Particles/Pickup_Glow" becomes
    // "Particles/Pickup_Glow_MED". Higher levels use the plain path.
    const SceneObject* prefab = Scenes::Template(std::string(path) + (quality == eQualityLevel::Med ? "_MED" : ""));
    return prefab ? &prefab->Clone(GetTransform().Position(), GetTransform().Rotation()) : nullptr;
}

void SnowboardPickup::Tick() {
    // Timers go on after the pickup has been collected; only the turning stops.
    TickTimers();
    // Scaled by the frame time, the speed does not depend on the frame rate: a frame of 0.02
    // seconds turns it by 2 degrees.
    if (!m_isPickedUp)
        GetTransform().RotateLocal(kUp * kTurnSpeed * Time::Delta());
}

void SnowboardPickup::OnBeforeRender(Camera&) {
    const Camera* main = Camera::Main();
    if (!main)
        return;
    Transform& transform = GetTransform();
    // Turning the pickup does not move it, so this vector still holds for the glow below.
    const Vector3 toCamera = main->GetTransform().Position() - transform.Position();
    // A letter seen from behind would read in mirror writing.
    if (Dot(transform.Forward(), toCamera) > 0.0f)
        transform.RotateLocal(kUp * 180.0f);
    // The glow is placed anew for each render, one metre beyond the pickup on the line from the
    // camera, so it stays behind the letter from wherever it is seen.
    if (m_glowParticle)
        m_glowParticle->GetTransform().SetPosition(transform.Position() - Normalized(toCamera) * kGlowBehind);
}

void SnowboardPickup::OnVolumeEnter(Collider& other) {
    const SnowboardGame* game = SnowboardGame::Active();
    // The collider may sit on a child object of the pawn, hence the search through its parents.
    const TQPawn* pawn = other.GetObject().GetComponentInParent<TQPawn>();
    if (m_isPickedUp || !game || !pawn)
        return;
    SnowboardPlayerState* player = SnowboardPlayerState::Of(pawn->Controller());
    const std::vector<TQPlayerState*> players = game->GameState()->Players();
    // Only the first player in the game state collects; other pawns pass through and leave the
    // pickup in place.
    if (!player || players.empty() || player != players.front())
        return;

    // Hidden before the reward is given, so that another collider of the same rider finds it
    // already taken.
    Hide();
    if (SceneObject* burst = SpawnEffect("Particles/Pickup_Vanish"))
        burst->Destroy(kVanishSeconds);
    // A replay shows the pickup vanish but pays nothing.
    if (!game->IsReplay())
        Reward(*player);
}

// Switches off the parts instead of destroying the object, which lives on without collision or
// picture. The glow is an object of its own and has to be destroyed separately.
void SnowboardPickup::Hide() {
    m_isPickedUp = true;
    if (Collider* collider = GetComponent<Collider>())
        collider->SetEnabled(false);
    if (Renderer* renderer = GetComponent<Renderer>())
        renderer->SetEnabled(false);
    if (m_glowParticle)
        m_glowParticle->Destroy();
}

} // namespace TQ_SnowboardGame
