#pragma once

#include "framework/players/TQPlayerInfo.h"
#include "gamedata/GameEnums.h"

namespace TQ_SnowboardGame {

class SnowboardCharacterProgress;
class SnowboardPlayerProfile;

/// A player's loadout. With a saved profile that profile is the truth, and the fields here only mirror it for peers;
/// without one, as for a remote player, the fields are all there is.
class SnowboardPlayerInfo : public TQPlayerInfo {
public:
    using eStatType = TQ_SnowboardGame::eStatType;

    static void Describe(TypeBuilder<SnowboardPlayerInfo>& type);

    SnowboardPlayerInfo() = default;
    SnowboardPlayerInfo(std::string_view name, bool isAI, bool isRemote, bool isReplay,
                        std::shared_ptr<TQPlayerProfile> profile = nullptr);

    /// Brings the fields up to date first, so that a peer is told the loadout as it is now.
    RecordRef Record() const override;
    SnowboardPlayerProfile* SavedProfile() const;

    eStanceType CurrentStance() const;
    const std::string& CurrentCharacter() const;
    const std::string& CurrentBoard() const;
    int CurrentOutfit() const;

    /// With upgrades and the board's boost.
    float CurrentSpeedStat() const { return MirrorStat(eStatType::speed, currentSpeedStat); }
    float CurrentBalanceStat() const { return MirrorStat(eStatType::balance, currentBalanceStat); }
    float CurrentJumpStat() const { return MirrorStat(eStatType::air, currentJumpStat); }
    float CurrentSpinStat() const { return MirrorStat(eStatType::spin, currentSpinStat); }

    void SetName(const std::string& name) override;
    void SetCurrentStance(eStanceType stance);
    void SetCurrentCharacter(std::string_view characterID);
    void SetCurrentBoard(std::string_view boardID);

    // These also make that rider the profile's current one. Upgrades are kept only in a profile.
    void SetCurrentOutfit(std::string_view characterID, int outfitIndex);
    void SetCurrentSpeedStat(std::string_view characterID, float upgrade);
    void SetCurrentBalanceStat(std::string_view characterID, float upgrade);
    void SetCurrentJumpStat(std::string_view characterID, float upgrade);
    void SetCurrentSpinStat(std::string_view characterID, float upgrade);

private:
    float MirrorStat(eStatType stat, float& mirror) const;
    void MirrorProfile() const;
    /// Null without a profile.
    SnowboardCharacterProgress* SelectCharacter(std::string_view characterID);

    mutable eStanceType currentStance = eStanceType::Regular;
    mutable float currentSpeedStat = 0.0f;
    mutable float currentBalanceStat = 0.0f;
    mutable float currentJumpStat = 0.0f;
    mutable float currentSpinStat = 0.0f;
    mutable std::string currentCharacter;
    mutable std::string currentBoard;
    mutable int currentOutfit = 0;
};

} // namespace TQ_SnowboardGame
