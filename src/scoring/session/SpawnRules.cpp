/*
 * Chooses where a rider is placed, at the start or after a respawn, from the spawn points of the
 * level. Each rule narrows the points down to one pointer or null, and SpawnAt turns that into a
 * spawn, with null giving the default.
 */
#include "scoring/session/SpawnRules.h"

#include "framework/level/TQSpawnPoint.h"

namespace TQ_SnowboardGame {

namespace {

using Points = std::vector<TQSpawnPoint*>;

TQSpawnInfo SpawnAt(const TQSpawnPoint* point) {
    return point ? point->GetSpawnInfo() : TQSpawnPoint::DefaultSpawn();
}

// Searching from the back is what makes the last flagged point win.
const TQSpawnPoint* LastFlagged(const Points& points, bool TQSpawnPoint::*flag) {
    const auto found = std::ranges::find_if(points.rbegin(), points.rend(), flag);
    return found == points.rend() ? nullptr : *found;
}

float DistanceTo(const TQSpawnPoint* point, Vector3 position) {
    return Distance(point->GetSpawnInfo().Position, position);
}

const TQSpawnPoint* Nearest(const Points& points, Vector3 position) {
    const auto distance = [&](const TQSpawnPoint* point) { return DistanceTo(point, position); };
    // The minimum of an empty range is undefined, hence the check. Between equally near points the
    // first wins.
    return points.empty() ? nullptr : std::ranges::min(points, {}, distance);
}

} // namespace

TQSpawnInfo FindSinglePlayerStart() {
    return SpawnAt(LastFlagged(TQSpawnPoint::GetAllInitialSpawnpoints(), &TQSpawnPoint::isSinglePlayerSpawn));
}

TQSpawnInfo FindMatchStart(bool isHostsRider) {
    const Points starts = TQSpawnPoint::GetAllInitialSpawnpoints();
    // With fewer than two starts, both riders look for the second side's flag.
    const bool takesFirstSide = isHostsRider && starts.size() >= 2;
    return SpawnAt(
        LastFlagged(starts, takesFirstSide ? &TQSpawnPoint::isMultiplayerSpawn1 : &TQSpawnPoint::isMultiplayerSpawn2));
}

TQSpawnInfo FindRespawnNear(Vector3 position) {
    Points points = TQSpawnPoint::GetAllSpawnpoints();
    const TQSpawnPoint* nearest = Nearest(points, position);
    if (nearest && DistanceTo(nearest, position) <= nearest->distanceOverride)
        return SpawnAt(nearest);

    // Points level with the rider go too: at height 100, a point at 100 is dropped and one at 130
    // stays. A rider above all points gets the default spawn.
    std::erase_if(points, [&](const TQSpawnPoint* point) { return point->GetSpawnInfo().Position.y <= position.y; });
    return SpawnAt(Nearest(points, position));
}

} // namespace TQ_SnowboardGame
