/*
 * Stages stat steps for a rider, prices them against the EXP balance, and writes them to the
 * profile on confirmation. The steps sit in this plan's add-ons, while their price sits in the
 * helper's pending totals, so both must change together. StageStep adds to the two, CancelUpgrade
 * clears them, and SaveUpgrade turns them into stored stats and removed EXP. The methods reach the
 * right members through the kStats table instead of branching on the stat.
 */
#include "customisation/room/UpgradePlan.h"

#include "engine/core/Preferences.h"
#include "gamedata/SnowboardPlayerInfo.h"
#include "gamedata/definitions/SnowboardCharacterDefinition.h"
#include "gamedata/menus/ScreenRecords.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"

namespace TQ_SnowboardGame::UI {

namespace {

using Helper = CharacterRoomHandlerHelper;

// A double on purpose of the comparison below: the float nearest to 0.3 is about 0.30000001, so a
// total of 0.3f already counts as above it.
constexpr double kStatWorthAReview = 0.3;

/// Where each stat is kept.
struct StatPlaces {
    eStatType stat;
    float CharacterAddOn::*addOn;
    float Helper::*lastAddOn;
    int Helper::*pendingTotal;
    void (SnowboardPlayerInfo::*setUpgrade)(std::string_view, float);
    const char* reviewKey;
};

// Air goes by "ollie" in the add-ons and the helper, and by "jump" in the player info. A stat
// without a row would be neither charged nor saved. The order of the rows decides which stat
// ClaimReview looks at first.
constexpr StatPlaces kStats[] = {
    {eStatType::speed, &CharacterAddOn::speedAddOn, &Helper::lastSpeedAddOn, &Helper::PENDING_SPEED_TOTAL,
     &SnowboardPlayerInfo::SetCurrentSpeedStat, "StatSpeedReviewed"},
    {eStatType::air, &CharacterAddOn::ollieAddOn, &Helper::lastOllieAddOn, &Helper::PENDING_OLLIE_TOTAL,
     &SnowboardPlayerInfo::SetCurrentJumpStat, "StatOllieReviewed"},
    {eStatType::balance, &CharacterAddOn::balanceAddOn, &Helper::lastBalanceAddon, &Helper::PENDING_BALANCE_TOTAL,
     &SnowboardPlayerInfo::SetCurrentBalanceStat, "StatBalanceReviewed"},
    {eStatType::spin, &CharacterAddOn::spinAddOn, &Helper::lastSpinAddOn, &Helper::PENDING_SPIN_TOTAL,
     &SnowboardPlayerInfo::SetCurrentSpinStat, "StatSpinReviewed"},
};

// The stat must have a row in kStats, because the search result is dereferenced as it is.
const StatPlaces& PlacesOf(eStatType stat) {
    return *std::ranges::find(kStats, stat, &StatPlaces::stat);
}

} // namespace

StatLevel UpgradePlan::Level(const SnowboardCharacterDefinition& rider, eStatType stat) const {
    return {.base = rider.GetDefaultStat(stat),
            .max = rider.GetMaxStat(stat),
            .upgrade = m_player.SavedProfile()->GetCharacterProgress(rider.id).GetUpgradeStat(stat),
            .addOn = upgradeAdon.*PlacesOf(stat).addOn,
            .costFactor = rider.upgradeCostPercentage};
}

int UpgradePlan::PendingTotal() const {
    int total = 0;
    for (const StatPlaces& places : kStats)
        total += m_helper.*places.pendingTotal;
    return total;
}

// With 1000 EXP and 300 staged this gives 700, so a further step that costs 800 is refused
// although the profile still holds 1000.
std::int64_t UpgradePlan::BalanceLeft() const {
    return m_player.SavedProfile()->profileEXP - PendingTotal();
}

UpgradePlan::Staging UpgradePlan::StageStep(const SnowboardCharacterDefinition& rider, eStatType stat) {
    // A copy taken before the add-on grows, so the price charged further down is still the one
    // that was checked.
    const StatLevel level = Level(rider, stat);
    if (level.IsFull())
        return Staging::Full;
    if (!CanDoMorePurchase(level.NextStepCost()))
        return Staging::NotEnoughExp;

    upgradeAdon.*PlacesOf(stat).addOn += level.NextStep();
    m_helper.*PlacesOf(stat).pendingTotal += level.NextStepCost();
    return Staging::Staged;
}

// Replaces the staged steps but leaves the pending totals alone, so price and steps agree only if
// the helper's totals belong to these add-ons.
void UpgradePlan::TakeLastAddOns() {
    for (const StatPlaces& places : kStats)
        upgradeAdon.*places.addOn = m_helper.*places.lastAddOn;
}

// The helper's last add-ons stay, so a later TakeLastAddOns brings them back.
void UpgradePlan::CancelUpgrade() {
    upgradeAdon = {};
    for (const StatPlaces& places : kStats)
        m_helper.*places.pendingTotal = 0;
}

int UpgradePlan::SaveUpgrade(const SnowboardCharacterDefinition& rider) {
    for (const StatPlaces& places : kStats) {
        const StatLevel level = Level(rider, places.stat);
        (m_player.*places.setUpgrade)(rider.id, level.upgrade + level.addOn);
    }
    // Read before CancelUpgrade, which sets the totals to zero. Without that clearing, a second
    // save would add the same steps and take the same EXP again.
    const int totalPTSDeducted = PendingTotal();
    m_player.SavedProfile()->RemoveEXP(totalPTSDeducted);
    CancelUpgrade();
    return totalPTSDeducted;
}

bool UpgradePlan::ClaimReview(const SnowboardCharacterDefinition& rider) const {
    // Just the first match in table order counts. If speed and air are both at 0.4 and speed has
    // been claimed, the answer is false and air is not tried.
    const StatPlaces* first = std::ranges::find_if(kStats, [&](const StatPlaces& places) {
        return static_cast<double>(Level(rider, places.stat).Total()) > kStatWorthAReview;
    });
    if (first == std::end(kStats) || Preferences::Has(first->reviewKey))
        return false;
    Preferences::SetInt(first->reviewKey, 1);
    return true;
}

} // namespace TQ_SnowboardGame::UI
