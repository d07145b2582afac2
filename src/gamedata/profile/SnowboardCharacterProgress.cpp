/*
 * Keeps what is owned and upgraded for one rider, turning outfit numbers and stat types into the
 * separate fields they are stored in. Unlocking an outfit and asking whether it is owned pass the
 * same range check and then the same table of member pointers, so both mean the same flag by an
 * index. Describe binds each field to a name for reflection.
 */
#include "gamedata/profile/SnowboardCharacterProgress.h"

#include "engine/core/Log.h"

namespace TQ_SnowboardGame {
namespace {

using Self = SnowboardCharacterProgress;

// The position is the outfit index: 0 reaches isPurchased and 2 reaches isThirdOutfitPurchased.
// Reordering the entries would change which outfit a saved flag stands for.
constexpr std::array<bool Self::*, Self::kMaxOutfits> kOutfitFlags = {
    &Self::isPurchased, &Self::isSecondOutfitPurchased, &Self::isThirdOutfitPurchased, &Self::isFourthOutfitPurchased,
    &Self::isFifthOutfitPurchased};

bool IsOutfitIndex(int index) {
    return index >= 0 && index < Self::kMaxOutfits;
}

} // namespace

void SnowboardCharacterProgress::Describe(TypeBuilder<SnowboardCharacterProgress>& type) {
    type.Name("TQ_SnowboardGame.SnowboardCharacterProgress");
    type.Field("characterID", &Self::characterID);
    type.Field("outfitIndex", &Self::outfitIndex);
    type.Field("balanceUpgradeStat", &Self::balanceUpgradeStat);
    type.Field("speedUpgradeStat", &Self::speedUpgradeStat);
    type.Field("spinUpgradeStat", &Self::spinUpgradeStat);
    type.Field("jumpUpgradeStat", &Self::jumpUpgradeStat);
    type.Field("isPurchased", &Self::isPurchased);
    type.Field("isSecondOutfitPurchased", &Self::isSecondOutfitPurchased);
    type.Field("isThirdOutfitPurchased", &Self::isThirdOutfitPurchased);
    type.Field("isFourthOutfitPurchased", &Self::isFourthOutfitPurchased);
    type.Field("isFifthOutfitPurchased", &Self::isFifthOutfitPurchased);
}

float SnowboardCharacterProgress::GetUpgradeStat(eStatType stat) const {
    switch (stat) {
    case eStatType::speed: return speedUpgradeStat;
    case eStatType::balance: return balanceUpgradeStat;
    // The air stat is stored under the name jump.
    case eStatType::air: return jumpUpgradeStat;
    case eStatType::spin: return spinUpgradeStat;
    default: Log::Error("Invalid upgrade state!"); return 0.0f;
    }
}

void SnowboardCharacterProgress::SetOutfitUnlocked(int index) {
    if (IsOutfitIndex(index))
        this->*kOutfitFlags[index] = true;
    else
        Log::Error("Invalid index:{}", index);
}

// The range check comes first and ends the expression, so 5 or -1 answers false without touching
// the table, and without the error that SetOutfitUnlocked logs.
bool SnowboardCharacterProgress::OwnsOutfit(int index) const {
    return IsOutfitIndex(index) && this->*kOutfitFlags[index];
}

} // namespace TQ_SnowboardGame
