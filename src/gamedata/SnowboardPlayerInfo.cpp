/*
 * Keeps a player's loadout in step with the saved profile. Getters copy the profile's value into
 * the matching field and return the field; setters write the field, the profile or both. Without a
 * profile the same getters simply return what the field last held. Record refreshes the whole set
 * before handing the object over, which is why the fields are mutable and the refresh is const.
 */
#include "gamedata/SnowboardPlayerInfo.h"

#include "gamedata/profile/SnowboardPlayerProfile.h"

namespace TQ_SnowboardGame {

void SnowboardPlayerInfo::Describe(TypeBuilder<SnowboardPlayerInfo>& type) {
    using Self = SnowboardPlayerInfo;
    type.Name("TQ_SnowboardGame.SnowboardPlayerInfo").Base<TQPlayerInfo>();
    type.Field("currentStance", &Self::currentStance);
    type.Field("currentSpeedStat", &Self::currentSpeedStat);
    type.Field("currentBalanceStat", &Self::currentBalanceStat);
    type.Field("currentJumpStat", &Self::currentJumpStat);
    type.Field("currentSpinStat", &Self::currentSpinStat);
    type.Field("currentCharacter", &Self::currentCharacter);
    type.Field("currentBoard", &Self::currentBoard);
    type.Field("currentOutfit", &Self::currentOutfit);
}

SnowboardPlayerInfo::SnowboardPlayerInfo(std::string_view name, bool isAI, bool isRemote, bool isReplay,
                                         std::shared_ptr<TQPlayerProfile> profile)
    : TQPlayerInfo(name, isAI, isRemote, isReplay, std::move(profile)) {
    // The profile argument has already been moved into the base, so the body reaches it through
    // SavedProfile. A saved name replaces the one passed in.
    MirrorProfile();
    if (const SnowboardPlayerProfile* saved = SavedProfile())
        m_playerName = saved->playerName;
}

RecordRef SnowboardPlayerInfo::Record() const {
    MirrorProfile();
    return RecordOf(*this);
}

SnowboardPlayerProfile* SnowboardPlayerInfo::SavedProfile() const {
    // Also null when the base holds a profile of another type; the rest of the class then behaves
    // as if there were none.
    return dynamic_cast<SnowboardPlayerProfile*>(TQPlayerInfo::SavedProfile());
}

eStanceType SnowboardPlayerInfo::CurrentStance() const {
    if (const SnowboardPlayerProfile* profile = SavedProfile())
        currentStance = profile->currentStance;
    return currentStance;
}

// The reference is to the field itself, so a later getter or setter call can change the text it
// shows. Copy it to keep the old value.
const std::string& SnowboardPlayerInfo::CurrentCharacter() const {
    if (const SnowboardPlayerProfile* profile = SavedProfile())
        currentCharacter = profile->GetCurrentCharacterID();
    return currentCharacter;
}

const std::string& SnowboardPlayerInfo::CurrentBoard() const {
    if (const SnowboardPlayerProfile* profile = SavedProfile())
        currentBoard = profile->GetCurrentBoardID();
    return currentBoard;
}

// The outfit is stored with each character, so this reads the one worn by the profile's current
// character and changes when that character does.
int SnowboardPlayerInfo::CurrentOutfit() const {
    if (SnowboardPlayerProfile* profile = SavedProfile())
        currentOutfit = profile->GetCharacterProgress(profile->GetCurrentCharacterID()).outfitIndex;
    return currentOutfit;
}

void SnowboardPlayerInfo::SetName(const std::string& name) {
    m_playerName = name;
    if (SnowboardPlayerProfile* profile = SavedProfile())
        profile->playerName = name;
}

void SnowboardPlayerInfo::SetCurrentStance(eStanceType stance) {
    currentStance = stance;
    if (SnowboardPlayerProfile* profile = SavedProfile())
        profile->currentStance = stance;
}

void SnowboardPlayerInfo::SetCurrentCharacter(std::string_view characterID) {
    currentCharacter = characterID;
    if (SnowboardPlayerProfile* profile = SavedProfile())
        profile->currentCharacterID = currentCharacter;
}

void SnowboardPlayerInfo::SetCurrentBoard(std::string_view boardID) {
    currentBoard = boardID;
    if (SnowboardPlayerProfile* profile = SavedProfile())
        profile->currentBoardID = currentBoard;
}

// The field is set before the profile is looked up, so a player without one still keeps the outfit
// number. In that case characterID is not used.
void SnowboardPlayerInfo::SetCurrentOutfit(std::string_view characterID, int outfitIndex) {
    currentOutfit = outfitIndex;
    if (SnowboardCharacterProgress* progress = SelectCharacter(characterID))
        progress->outfitIndex = outfitIndex;
}

// Writes just the upgrade. The currentSpeedStat field holds the combined stat and catches up at
// the next CurrentSpeedStat or Record. Without a profile the call changes nothing. The three
// setters below work alike.
void SnowboardPlayerInfo::SetCurrentSpeedStat(std::string_view characterID, float upgrade) {
    if (SnowboardCharacterProgress* progress = SelectCharacter(characterID))
        progress->speedUpgradeStat = upgrade;
}

void SnowboardPlayerInfo::SetCurrentBalanceStat(std::string_view characterID, float upgrade) {
    if (SnowboardCharacterProgress* progress = SelectCharacter(characterID))
        progress->balanceUpgradeStat = upgrade;
}

void SnowboardPlayerInfo::SetCurrentJumpStat(std::string_view characterID, float upgrade) {
    if (SnowboardCharacterProgress* progress = SelectCharacter(characterID))
        progress->jumpUpgradeStat = upgrade;
}

void SnowboardPlayerInfo::SetCurrentSpinStat(std::string_view characterID, float upgrade) {
    if (SnowboardCharacterProgress* progress = SelectCharacter(characterID))
        progress->spinUpgradeStat = upgrade;
}

// The mirror argument is one of the mutable stat fields, refreshed in place. Without a profile it
// comes back untouched, 0 if nothing has ever filled it.
float SnowboardPlayerInfo::MirrorStat(eStatType stat, float& mirror) const {
    if (SnowboardPlayerProfile* profile = SavedProfile())
        mirror = profile->GetCombinedStat(stat);
    return mirror;
}

// The getters are called for their side effect and their results dropped. A new mirrored field
// needs its getter called here, or Record would hand out a stale value.
void SnowboardPlayerInfo::MirrorProfile() const {
    CurrentStance();
    CurrentCharacter();
    CurrentBoard();
    CurrentOutfit();
    CurrentSpeedStat();
    CurrentBalanceStat();
    CurrentJumpStat();
    CurrentSpinStat();
}

// Shared first step of the outfit and stat setters. It switches the current character in both
// field and profile, then returns that character's progress for the caller to edit in place. The
// profile check comes first, so without one the current character stays as it was.
SnowboardCharacterProgress* SnowboardPlayerInfo::SelectCharacter(std::string_view characterID) {
    SnowboardPlayerProfile* profile = SavedProfile();
    if (!profile)
        return nullptr;
    SetCurrentCharacter(characterID);
    return &profile->GetCharacterProgress(currentCharacter);
}

} // namespace TQ_SnowboardGame
