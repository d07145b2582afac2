#include "framework/level/TQSpawnPoint.h"

#include "engine/core/Text.h"
#include "engine/render/renderers/Renderer.h"

namespace TQ_GameplayFramework {

namespace {

std::vector<TQSpawnPoint*> allPoints;

} // namespace

void TQSpawnPoint::Describe(TypeBuilder<TQSpawnPoint>& type) {
    type.Name("TQ_GameplayFramework.TQSpawnPoint").Base<TQFrameworkBehaviour>();
    type.Field("isInitialSpawn", &TQSpawnPoint::isInitialSpawn);
    type.Field("isMultiplayerSpawn1", &TQSpawnPoint::isMultiplayerSpawn1);
    type.Field("isMultiplayerSpawn2", &TQSpawnPoint::isMultiplayerSpawn2);
    type.Field("isSinglePlayerSpawn", &TQSpawnPoint::isSinglePlayerSpawn);
    type.Field("distanceOverride", &TQSpawnPoint::distanceOverride);
    type.Field("forwardVelocity", &TQSpawnPoint::forwardVelocity);
}

std::vector<TQSpawnPoint*> TQSpawnPoint::GetAllSpawnpoints() {
    return allPoints;
}

std::vector<TQSpawnPoint*> TQSpawnPoint::GetAllInitialSpawnpoints() {
    std::vector<TQSpawnPoint*> initial;
    std::ranges::copy_if(allPoints, std::back_inserter(initial), &TQSpawnPoint::isInitialSpawn);
    return initial;
}

void TQSpawnPoint::OnActivate() {
    TQFrameworkBehaviour::OnActivate();
    isSinglePlayerSpawn |= Contains(Name(), "start") && !Contains(Name(), "mp");
    isMultiplayerSpawn1 |= Contains(Name(), "mp1");
    isMultiplayerSpawn2 |= Contains(Name(), "mp2");
    allPoints.push_back(this);
    if (Renderer* marker = GetComponent<Renderer>())
        marker->SetEnabled(false);
}

void TQSpawnPoint::OnDeactivate() {
    TQFrameworkBehaviour::OnDeactivate();
    std::erase(allPoints, this);
}

TQSpawnInfo TQSpawnPoint::GetSpawnInfo() const {
    const Transform& place = GetTransform();
    return {place.Position(), place.Rotation(), forwardVelocity * place.Forward()};
}

} // namespace TQ_GameplayFramework
