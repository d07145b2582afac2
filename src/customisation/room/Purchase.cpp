/*
 * Decides whether an item can be bought, takes the EXP and records the item in the profile.
 * Complete does this in one call and picks the Record method by kind; the count that method
 * returns decides whether a store review is due.
 */
#include "customisation/room/Purchase.h"

#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/SnowboardPlayerInfo.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "ui/Utils.h"

namespace TQ_SnowboardGame::UI {

namespace {

constexpr int kItemsForReview = 2;

void Report(const std::string& kind, const std::string& name) {
    Utils::LogEventWithParameter("CharacterSelection_ItemPurchased", kind, name);
}

} // namespace

int Purchase::Price() const {
    // A board has no rider and the other kinds have no board, so the kind must be tested before
    // either pointer is used. An outfit index out of range throws.
    if (m_kind == Kind::Board)
        return m_board->price;
    return m_kind == Kind::Rider ? m_rider->price : m_rider->outfits.at(m_outfitIndex).price;
}

bool Purchase::IsForSale() const {
    if (m_kind == Kind::Board)
        return !m_board->IsUnlocked();
    // An outfit can be bought only for a rider the player already has.
    if (m_kind == Kind::Outfit)
        return m_rider->IsUnlocked() && !m_rider->IsOutfitUnlocked(m_outfitIndex);
    return m_rider->unlockType == SnowboardCharacterDefinition::eUnlockType::purchased && !m_rider->IsUnlocked();
}

bool Purchase::IsAffordable(const SnowboardPlayerProfile& profile) const {
    return profile.profileEXP >= Price();
}

Purchase::Result Purchase::Complete(SnowboardPlayerInfo& player) const {
    SnowboardPlayerProfile& profile = *player.SavedProfile();
    // Tested again although the question was asked with enough EXP, since things may have changed
    // by the time of the answer. It comes before anything is written, so a refusal leaves the
    // profile as it was.
    if (!IsForSale() || !IsAffordable(profile))
        return Result::Refused;

    profile.RemoveEXP(Price());
    int count = 0;
    switch (m_kind) {
    case Kind::Rider: count = RecordRider(player); break;
    case Kind::Outfit: count = RecordOutfit(player); break;
    case Kind::Board: count = RecordBoard(player); break;
    }
    // Equal and not "at least", so later purchases do not ask again.
    return count == kItemsForReview ? Result::BoughtAndReviewDue : Result::Bought;
}

int Purchase::RecordRider(SnowboardPlayerInfo& player) const {
    Report("Character", m_rider->localyticName);
    player.SavedProfile()->GetCharacterProgress(m_rider->id).isPurchased = true;
    player.SetCurrentCharacter(m_rider->id);
    return SnowboardGameDatabase::Instance()->GetUnlockedCharacterCount();
}

int Purchase::RecordOutfit(SnowboardPlayerInfo& player) const {
    Report("CharacterOutfit", m_rider->outfits[m_outfitIndex].localyticName);
    player.SavedProfile()->GetCharacterProgress(m_rider->id).SetOutfitUnlocked(m_outfitIndex);
    player.SetCurrentOutfit(m_rider->id, m_outfitIndex);
    return SnowboardGameDatabase::Instance()->GetUnlockedOutfitCount();
}

int Purchase::RecordBoard(SnowboardPlayerInfo& player) const {
    Report("Board", m_board->localyticName);
    // Counted before the board is added, unlike riders and outfits, which are counted afterwards.
    // The review therefore falls due when two boards were unlocked before this one.
    const int boardsBefore = SnowboardGameDatabase::Instance()->GetUnlockedBoardCount();
    player.SavedProfile()->AddNewBoardPurchase(m_board->id);
    player.SetCurrentBoard(m_board->id);
    return boardsBefore;
}

} // namespace TQ_SnowboardGame::UI
