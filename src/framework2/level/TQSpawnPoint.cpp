/*
 * Registers each spawn point in a shared list while it is active, and filters that list for the
 * initial ones.
 */
#include "framework2/level/TQSpawnPoint.h"

namespace TQGameplay {

void TQSpawnPoint::Describe(TypeBuilder<TQSpawnPoint>& type) {
    type.Name("TQGameplay.TQSpawnPoint").Base<TQFrameworkBehaviour>();
    DescribeSite(type);
}

std::vector<TQSpawnPoint*> TQSpawnPoint::GetAllInitialSpawnpoints() {
    // Works on a copy, since erase_if on the shared list would drop active points for good.
    std::vector<TQSpawnPoint*> points = s_allPoints;
    std::erase_if(points, [](const TQSpawnPoint* point) { return !point->isInitialSpawn; });
    return points;
}

void TQSpawnPoint::OnActivate() {
    TQFrameworkBehaviour::OnActivate();
    SetUpOn(GetObject());
    s_allPoints.push_back(this);
}

void TQSpawnPoint::OnDeactivate() {
    TQFrameworkBehaviour::OnDeactivate();
    std::erase(s_allPoints, this);
}

} // namespace TQGameplay
