/*
 * Switches scenery colliders on around the riders and off elsewhere, working on a level list that
 * it treats as ordered by height. The cullers share one Culling record, so when one of them has
 * moved far enough it rebuilds the active set for all. InitColliders has to run first; until then
 * Tick culls nothing. Block suspends the culling with everything switched on, and the first Tick
 * after the time limit starts it again from scratch.
 */
#include "riding/physics/SnowboardCollisionCuller.h"

#include <optional>
#include <span>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "framework/quality/TQQualitySettings.h"
#include "gamedata/SnowboardLevelInfo.h"

namespace TQ_SnowboardGame {
namespace {

constexpr float c_emergencyBlockTotalTime = 3.0f;

/// What the cullers of one level share.
struct Culling : System {
    static Culling& Get() { return Engine::Get<Culling>(); }

    void OnSceneCleared() override { Forget(); }
    // The indices in `active` mean nothing once the level's list is gone. previouslyActive can
    // keep its content, because Cull swaps it out and clears it before use.
    void Forget() {
        initialised = false;
        blockStartTime.reset();
        active.clear();
    }

    std::vector<SnowboardCollisionCuller*> cullers;
    bool initialised = false;
    std::optional<float> blockStartTime;
    std::vector<int> active; ///< places in the level's list
    std::vector<int> previouslyActive;
};

std::span<CullableCollision> AllColliders() {
    SnowboardLevelInfo* level = SnowboardLevelInfo::Instance();
    return level ? std::span(level->collisionCullingData) : std::span<CullableCollision>();
}

void Switch(CullableCollision& record, bool on) {
    // The cache is written even for a record without a scene object, as Cull reads it to decide
    // what to switch off.
    record.isActiveCache = on;
    if (record.sceneObject)
        record.sceneObject->SetActive(on);
}

/// The place in the level's list of a collider at about that height, or -1.
int LookUpHeight(float height) {
    const std::span<CullableCollision> all = AllColliders();
    if (all.empty() || SnowboardLevelInfo::Instance()->collisionCullingDataLookup.empty())
        return -1;
    const std::vector<int>& bands = SnowboardLevelInfo::Instance()->collisionCullingDataLookup;
    // The height becomes a share of the span from the first to the last collider, and that share
    // picks a band. With centres from 0 to 200 m and 10 bands, 50 m gives 0.25 and band 2. The top
    // gives 1.0 and would index 10, so it is held at 9.
    const float share = InverseLerp(all.front().bounds.Center().y, all.back().bounds.Center().y, height);
    return bands[std::min(static_cast<std::size_t>(share * bands.size()), bands.size() - 1)];
}

} // namespace

void SnowboardCollisionCuller::Describe(TypeBuilder<SnowboardCollisionCuller>& type) {
    type.Name("TQ_SnowboardGame.SnowboardCollisionCuller").Base<Component>();
    type.Field("lookupRangeLow", &SnowboardCollisionCuller::m_lookupRangeLow);
    type.Field("lookupRangeHigh", &SnowboardCollisionCuller::m_lookupRangeHigh);
    type.Field("minBoundsDistanceLow", &SnowboardCollisionCuller::m_minBoundsDistanceLow);
    type.Field("minBoundsDistanceHigh", &SnowboardCollisionCuller::m_minBoundsDistanceHigh);
    type.Field("distanceForUpdateLow", &SnowboardCollisionCuller::m_distanceForUpdateLow);
    type.Field("distanceForUpdateHigh", &SnowboardCollisionCuller::m_distanceForUpdateHigh);
}

void SnowboardCollisionCuller::Block() {
    Log::Info("SnowboardCollisionCuller::Block");
    // A further call while blocked moves the start time, so the full wait begins again.
    Culling::Get().blockStartTime = Time::Now();
    for (CullableCollision& record : AllColliders())
        Switch(record, true);
}

bool SnowboardCollisionCuller::IsBlocked() {
    return Culling::Get().blockStartTime.has_value();
}

void SnowboardCollisionCuller::OnActivate() {
    if (TQQualitySettings::effectsQuality > eQualityLevel::Low)
        m_reach = {m_lookupRangeHigh, m_minBoundsDistanceHigh, m_distanceForUpdateHigh};
    else
        m_reach = {m_lookupRangeLow, m_minBoundsDistanceLow, m_distanceForUpdateLow};
    Culling::Get().cullers.push_back(this);
}

void SnowboardCollisionCuller::OnDeactivate() {
    Culling& culling = Culling::Get();
    std::erase(culling.cullers, this);
    // The last culler to leave resets the shared state, a running block included, so the next
    // InitColliders does its work anew.
    if (culling.cullers.empty())
        culling.Forget();
}

void SnowboardCollisionCuller::InitColliders() {
    Log::Info("InitColliders");
    // The first culler to get here sets up the list for all of them.
    if (Culling::Get().initialised)
        return;
    if (AllColliders().empty()) {
        Log::Warning("Collision culling data is empty!");
        Destroy();
        return;
    }
    // Set even under a block. When the block ends, Tick clears it and comes back here, this time
    // getting past the check below.
    Culling::Get().initialised = true;
    if (IsBlocked())
        return;
    // Cull switches off only what was in its previous list, so everything has to be off before the
    // first run.
    for (CullableCollision& record : AllColliders())
        Switch(record, false);
    Cull();
}

void SnowboardCollisionCuller::Tick() {
    Culling& culling = Culling::Get();
    if (culling.blockStartTime) {
        if (Time::Now() > *culling.blockStartTime + c_emergencyBlockTotalTime) {
            // Forget has to come first: with `initialised` or the block time still set,
            // InitColliders would return early and leave every collider on.
            culling.Forget();
            InitColliders();
        }
    } else if (culling.initialised &&
               Distance(GetTransform().Position(), m_lastUpdatePosition) >= m_reach.distanceForUpdate) {
        Cull();
    }
}

void SnowboardCollisionCuller::Cull() {
    m_lastUpdatePosition = GetTransform().Position();
    const std::span<CullableCollision> all = AllColliders();
    if (all.empty())
        return;

    Culling& culling = Culling::Get();
    // The old set is first unmarked in the cache alone, then each culler marks and switches on
    // what it needs, and what is still unmarked is switched off. A collider needed before and
    // after therefore never goes off in between.
    culling.previouslyActive.swap(culling.active);
    culling.active.clear();
    for (const int index : culling.previouslyActive)
        all[index].isActiveCache = false;

    for (const SnowboardCollisionCuller* culler : culling.cullers)
        culler->UpdateColliders();

    for (const int index : culling.previouslyActive) {
        if (!all[index].isActiveCache)
            Switch(all[index], false);
    }
}

void SnowboardCollisionCuller::UpdateColliders() const {
    const std::span<CullableCollision> all = AllColliders();
    const int start = LookUpHeight(GetTransform().Position().y);
    if (start < 0 || start >= std::ssize(all)) {
        Log::Warning("Invalid collision culler index!");
        return;
    }

    const auto take = [&](int index) {
        // Two riders close together may add the same index twice, which only repeats the same
        // switch later.
        Culling::Get().active.push_back(index);
        Switch(all[index], true);
    };
    // `limit` counts the colliders taken, not those looked at. One that is too far away is passed
    // over and the walk goes on, if need be to the end of the list.
    const auto gather = [&](int step, int limit) {
        for (int index = start + step; limit > 0 && index >= 0 && index < std::ssize(all); index += step) {
            if (AreBoundsCloseEnough(all[index])) {
                take(index);
                --limit;
            }
        }
    };
    // The starting collider is taken without a distance test. With a lookupRange of 15 the most a
    // rider can hold is 1 + 15 + 16 = 32.
    take(start);
    gather(-1, m_reach.lookupRange);
    gather(+1, m_reach.lookupRange + 1);
}

bool SnowboardCollisionCuller::AreBoundsCloseEnough(const CullableCollision& record) const {
    const Vector3 position = GetTransform().Position();
    // Measured to the nearest point of the bounds, so a large collider counts as near even when
    // its centre is far off.
    return Distance(record.bounds.ClosestPoint(position), position) <= m_reach.minBoundsDistance;
}

} // namespace TQ_SnowboardGame
