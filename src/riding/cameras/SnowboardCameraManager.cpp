/*
 * Switches the riding camera between viewpoints and limits the scenery it draws. In a replay, a
 * timer that renews itself asks for the cuts, while Tick enforces the finish and cinematic views.
 * Before rendering, OnBeforeCull walks the level's scenery list as a ring, a few entries per
 * frame, and switches objects by height; a viewpoint change asks for one full pass. The list
 * belongs to the level and is shortened here as entries are dropped.
 */
#include "riding/cameras/SnowboardCameraManager.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "framework/players/TQController.h"
#include "framework/players/TQPlayerState.h"
#include "framework/quality/TQQualitySettings.h"
#include "framework/session/TQGame.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardLevelInfo.h"
#include "riding/cameras/SnowboardReplayCameraViewpoint.h"

namespace TQ_SnowboardGame {
namespace {

/// How far a layer of scenery is drawn, as a share of the quality's draw distance.
struct DecorationLayer {
    std::string_view name;
    // Used when the environment geometry quality is Min.
    float shareAtMin;
    float share;
};

constexpr DecorationLayer kDecorationLayers[] = {{"terrain_deco_trees", 0.2f, 0.4f},
                                                 {"terrain_deco_small", 0.1f, 0.2f},
                                                 {"terrain_deco_medium", 0.2f, 0.4f},
                                                 {"terrain_deco_large", 0.4f, 0.6f}};

bool IsReplay() {
    const TQGame* game = TQWorldInfo::Instance()->ActiveGame();
    return game && game->IsReplay();
}

/// Scenery that is gone, or that the level itself keeps switched off, is none of the culling's business.
bool ShouldBeDropped(const CullableObject& entry) {
    // initActivity is the state recorded before the first culling, not the present one, so objects
    // that the culling has switched off stay in the list.
    if (!entry.sceneObject)
        Log::Info("Removing a height culling entry whose object no longer exists");
    else if (!entry.initActivity)
        Log::Info("Removing the height culling entry of the inactive object {}", entry.sceneObject->Name());
    return !entry.sceneObject || !entry.initActivity;
}

} // namespace

void SnowboardCameraManager::Describe(TypeBuilder<SnowboardCameraManager>& type) {
    using Self = SnowboardCameraManager;
    type.Name("TQ_SnowboardGame.SnowboardCameraManager").Base<TQCameraManager>();
    type.Field("replayCameraCycleMin", &Self::replayCameraCycleMin);
    type.Field("replayCameraCycleMax", &Self::replayCameraCycleMax);
    type.Field("YCullDistance", &Self::YCullDistance);
    type.Field("objectsToCullUpdatePerFrame", &Self::objectsToCullUpdatePerFrame);
}

void SnowboardCameraManager::OnActivate() {
    TQCameraManager::OnActivate();
    // The shares are applied to the quality settings as they stand now; a later change of quality
    // reaches the camera at the next activation.
    if (Camera* camera = GetComponent<Camera>())
        SetLayerCullDistances(*camera);
}

void SnowboardCameraManager::OnBegin() {
    SetReplayCycleTimer();
    const SnowboardLevelInfo* level = SnowboardLevelInfo::Instance();
    // Only a report: HeightCull copes with an empty list.
    if (level && level->heightCullingData.empty())
        Log::Error("!!!HeightCullingData is empty!!!");
}

void SnowboardCameraManager::Tick() {
    TQCameraManager::Tick();
    const TQPlayerState* player = Controller() ? Controller()->PlayerState() : nullptr;
    if (!player)
        return;
    // The index test keeps the switch from being repeated at every tick after the finish.
    if (player->hasFinished && GetActiveViewpointIndex() != 0)
        SetCurrentViewpoint(0);
    // Moves on by one viewpoint per tick until a cinematic one is active, so reaching it can take
    // several ticks.
    if (player->isCinematic && !IsReplay() && !IsShowingCinematic())
        GoToNextViewpoint();
}

float SnowboardCameraManager::GetDrawDistance() const {
    const SnowboardLevelInfo* level = SnowboardLevelInfo::Instance();
    // Both a missing level and a track without a distance for this quality end up as nullopt, and
    // then the base class decides.
    const auto ofTrack = level ? level->DrawDistanceAt(TQQualitySettings::levelDrawDistanceQuality) : std::nullopt;
    return ofTrack.value_or(TQCameraManager::GetDrawDistance());
}

void SnowboardCameraManager::SetLayerCullDistances(Camera& camera) const {
    const bool isMin = TQQualitySettings::environmentGeometryQuality == eQualityLevel::Min;
    // Cleared first, so that layers outside the table keep nothing from an earlier call.
    camera.layerCullDistances = {};
    for (const DecorationLayer& layer : kDecorationLayers) {
        // With a draw distance of 500, trees are drawn to 200, or to 100 at Min.
        const float share = isMin ? layer.shareAtMin : layer.share;
        camera.layerCullDistances[Layers::Index(layer.name)] = share * TQQualitySettings::drawDistance;
    }
}

bool SnowboardCameraManager::IsShowingCinematic() const {
    return dynamic_cast<const TQCinematicViewpoint*>(GetActiveViewpoint()) != nullptr;
}

void SnowboardCameraManager::SetReplayCycleTimer() {
    if (!IsReplay())
        return;
    // Stopped before the early return below, so at most one cut is pending, and none while a
    // cinematic or replay camera shows.
    StopTimer(replayCycleTimer);
    if (IsShowingCinematic() || dynamic_cast<const SnowboardReplayCameraViewpoint*>(GetActiveViewpoint()))
        return;
    const float seconds = Random::Shared().Range(replayCameraCycleMin, replayCameraCycleMax);
    replayCycleTimer = SetTimer(seconds, [this] { ReplayCycleView(); });
}

void SnowboardCameraManager::ReplayCycleView() {
    // Renewed before the checks, so a cut skipped after the finish or in mid-air does not end the
    // cycle; the next chance comes a whole interval later, 5 to 10 s by default.
    SetReplayCycleTimer();
    const TQPlayerState* player = Controller() ? Controller()->PlayerState() : nullptr;
    const auto* rider = Controller() ? dynamic_cast<const SnowboardPawn*>(Controller()->Pawn()) : nullptr;
    const bool hasFinished = player && player->hasFinished;
    const bool isInMidTrick = rider && rider->PawnMode() == eSnowboardPawnMode::InAir;
    if (!hasFinished && !isInMidTrick)
        GoToNextViewpoint();
}

void SnowboardCameraManager::OnViewpointChanged() {
    TQCameraManager::OnViewpointChanged();
    OnViewpointUpdated();
    YCullRefreshPending = true;
    if (replayCycleTimer)
        replayCycleTimer->Reset();
    lastViewpointChangedTime = Time::Now();
}

void SnowboardCameraManager::OnBeforeCull(Camera& camera) {
    TQCameraManager::OnBeforeCull(camera);
    SnowboardLevelInfo* level = SnowboardLevelInfo::Instance();
    if (!level)
        return;
    std::vector<CullableObject>& scenery = level->heightCullingData;
    // At 30 entries a frame, a list of 900 takes 30 frames to go round.
    HeightCull(scenery, YCullRefreshPending ? static_cast<int>(scenery.size()) : objectsToCullUpdatePerFrame);
    // Reached only with a level present, so the request for a full pass survives until there is
    // one.
    YCullRefreshPending = false;
}

void SnowboardCameraManager::HeightCull(std::vector<CullableObject>& scenery, int count) {
    // Runs once, before the first SetActive below. Taken later, the snapshot would mistake objects
    // culled for height for ones that the level keeps off, and they would be dropped for good.
    if (!std::exchange(isInit, true)) {
        for (CullableObject& entry : scenery)
            entry.initActivity = entry.sceneObject && entry.sceneObject->IsActiveInHierarchy();
    }

    // With the camera at 40 and a distance of 100 the ceiling is 140: an object whose lowest point
    // is 139 stays on, one at 140 goes off.
    const float ceiling = GetTransform().Position().y + YCullDistance;
    // Drops can empty the list midway, and the modulo below needs a size above zero.
    for (; count > 0 && !scenery.empty(); --count) {
        // Wraps the index after the last entry, and also when drops have shortened the list since
        // the previous frame.
        lastCullUpdatedIndex %= scenery.size();
        const CullableObject& entry = scenery[lastCullUpdatedIndex];
        if (ShouldBeDropped(entry)) {
            // The index stays put because the next entry has slid into this place. The reference
            // to the entry must not be used after the erase.
            scenery.erase(scenery.begin() + static_cast<std::ptrdiff_t>(lastCullUpdatedIndex));
        } else {
            entry.sceneObject->SetActive(entry.minY < ceiling);
            ++lastCullUpdatedIndex;
        }
    }
}

} // namespace TQ_SnowboardGame
