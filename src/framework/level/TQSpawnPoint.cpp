/*
 * Keeps a list of the active spawn points, which enter on activation and leave on deactivation.
 */
#include "framework/level/TQSpawnPoint.h"

namespace TQ_GameplayFramework {

namespace {

std::vector<TQSpawnPoint*> allPoints;

} // namespace

void TQSpawnPoint::Describe(TypeBuilder<TQSpawnPoint>& type) {
    type.Name("TQ_GameplayFramework.TQSpawnPoint").Base<TQFrameworkBehaviour>();
    DescribeSite(type);
}

std::vector<TQSpawnPoint*> TQSpawnPoint::GetAllSpawnpoints() {
    // The caller gets a copy, so points may come and go while it loops.
    return allPoints;
}

std::vector<TQSpawnPoint*> TQSpawnPoint::GetAllInitialSpawnpoints() {
    std::vector<TQSpawnPoint*> initial;
    std::ranges::copy_if(allPoints, std::back_inserter(initial), &TQSpawnPoint::isInitialSpawn);
    return initial;
}

void TQSpawnPoint::OnActivate() {
    TQFrameworkBehaviour::OnActivate();
    // The name is read before the point is listed, so its flags are complete for whoever finds it.
    SetUpOn(GetObject());
    allPoints.push_back(this);
}

void TQSpawnPoint::OnDeactivate() {
    TQFrameworkBehaviour::OnDeactivate();
    // The list holds plain pointers, and one left behind would outlive its object.
    std::erase(allPoints, this);
}

} // namespace TQ_GameplayFramework
