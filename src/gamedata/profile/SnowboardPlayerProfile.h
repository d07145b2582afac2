#pragma once

#include "framework/profile/TQPlayerProfile.h"
#include "gamedata/profile/SnowboardCharacterProgress.h"
#include "gamedata/profile/SnowboardLevelProgress.h"
#include "gamedata/profile/SnowboardQuickplayObjectiveProgress.h"

namespace TQ_SnowboardGame {

class SnowboardLevelDefinition;

/// The player's saved career. Screens change its fields in place and call Save. Content is known only by id, and an id
/// that the database no longer has is kept.
class SnowboardPlayerProfile : public TQPlayerProfile {
public:
    static constexpr char kNoLanguage[] = "N";
    static constexpr int kMaxCountedSessions = 50;

    static void Describe(TypeBuilder<SnowboardPlayerProfile>& type);
    RecordRef Record() const override;

    /// The main player's; null before the start-up.
    static SnowboardPlayerProfile* Current();

    /// For reading a document into: the fields' defaults are what a missing element stands for.
    SnowboardPlayerProfile() = default;
    /// A new career.
    explicit SnowboardPlayerProfile(std::string name);

    /// Starts the career again. The language, the age check, the playing hand and quick play are kept.
    void Reset();

    /// The balance stays between 0 and SnowboardConst::MAX_EXP.
    void AddEXP(std::int64_t amount);
    void RemoveEXP(std::int64_t amount) { profileEXP -= amount; }
    void AddCareerPoints(std::int64_t points);
    std::int64_t GetCareerPoints() const { return careerPoints; }
    /// The hardest eDifficulty that quick play may offer.
    int GetGameDifficulty() const;

    /// Percent of the tracks, outfits, boards and achievements that there are to unlock.
    int GetProgress();
    bool CanShowCongratsScreen() { return GetProgress() == 100 && !sawCongratsScreen; }
    void SetSawCongratsScreen() { sawCongratsScreen = true; }

    void SetCompletedFreestyleSessions(int count);
    void SetCompletedBigairSessions(int count);
    void SetCompletedHalfpipeSessions(int count);
    void SetCompletedMultiplayerSessions(int count);
    int GetTotalSessions() const;

    /// Turns video recording off on a slow device, and on elsewhere.
    void SyncWithQualitySettings();

    // What is chosen for SnowboardConst::GAME_MODE.

    const std::string& GetCurrentTrack() const;
    void SetCurrentTrack(std::string_view trackID);
    /// Chooses the mode's first track when none is chosen. Null for an unknown id.
    const SnowboardLevelDefinition* GetCurrentLevelDefinition();
    const std::string& GetCurrentCharacterID() const;
    const std::string& GetCurrentBoardID() const;

    /// The rider's stat with its upgrades and the board's boost; quick play and the tutorial have fixed stats.
    float GetCombinedStat(eStatType stat);
    float GetCombinedSpeed() { return GetCombinedStat(eStatType::speed); }
    float GetCombinedBalance() { return GetCombinedStat(eStatType::balance); }
    float GetCombinedAir() { return GetCombinedStat(eStatType::air); }
    float GetCombinedSpin() { return GetCombinedStat(eStatType::spin); }

    // Progress records are made on first use, and stay where they are until Reset.

    SnowboardLevelProgress& GetLevelProgress(std::string_view levelKey);
    SnowboardLevelProgress& AddNewLevelProgress(std::string_view levelKey);
    bool LevelHasProgress(std::string_view levelKey) const;
    void SetItemPickupByIndexForLevel(std::string_view levelKey, int itemIndex, bool isPickedUp);
    void SetLevelProgressConditionsMet(std::string_view levelKey, bool wereConditionsMet);
    /// Only ever raises it.
    void SetHighScoreForLevel(std::string_view levelKey, std::int64_t highScore);

    SnowboardCharacterProgress& GetCharacterProgress(std::string_view characterKey);
    SnowboardCharacterProgress& AddNewCharacterProgress(std::string_view characterKey);
    bool CharacterHasProgress(std::string_view characterKey) const;
    void SetCharacterSpeed(std::string_view characterKey, float upgrade);
    void SetCharacterBalance(std::string_view characterKey, float upgrade);
    void SetCharacterJump(std::string_view characterKey, float upgrade);
    void SetCharacterSpin(std::string_view characterKey, float upgrade);
    void SetCharacterOutfit(std::string_view characterKey, int outfitIndex);

    void AddNewBoardPurchase(std::string_view boardID);
    void AddNewLevelPurchase(std::string_view levelID);
    bool BoardIsPurchased(std::string_view boardID) const;
    bool LevelIsPurchased(std::string_view levelID) const;

    /// In quick play these two work on the event's records instead of the career's list.
    bool GetIsObjectiveUnlocked(std::string_view objectiveKey);
    void SetObjectiveUnlocked(std::string_view objectiveKey);
    void RemoveObjective(std::string_view objectiveKey);
    bool GetIsAchievementUnlocked(std::string_view name) const;
    void SetAchievementUnlocked(std::string_view name);
    SnowboardQuickplayObjectiveProgress* GetQuickplayProgress(std::string_view achievementID);

    // The player
    std::int64_t profileEXP = 0;
    std::int64_t careerPoints = 0;
    std::string profileLanguage = kNoLanguage; ///< a two-letter code in capitals
    std::string playerName;
    std::string playerEmail;
    bool hasCheckedAge = false;
    bool isValidAge = false;

    // Choices
    std::string currentCharacterID;
    std::string currentBoardID;
    eStanceType currentStance = eStanceType::Regular;
    std::string freestyleTrackID;
    std::string bigAirTrackID;
    std::string halfpipeTrackID;
    std::string multiplayerTrackID;

    // Options
    ToggleValue isStickLock = ToggleValue::ON;
    OpacityLevel uiOpacityLevel = OpacityLevel::MED;
    PlayingHand playingHand = PlayingHand::RightHanded;
    SteeringSystem steeringSystem = SteeringSystem::STICK;
    SensitivityLevel sensitivityLevel = SensitivityLevel::LOWEST;
    ToggleValue videoRecording = ToggleValue::OFF;
    AudioLevel musicLevel = AudioLevel::OFF;
    AudioLevel sfxLevel = AudioLevel::OFF;
    bool isUsingOwnMusic = false;
    ToggleValue leaderboardState = ToggleValue::OFF;
    ToggleValue autoSubmitScore = ToggleValue::OFF;

    // What happens only once
    bool hasDoneContentUpdate = false;
    bool hasDoneTutorialTask1 = false;
    bool hasDoneTutorialTask2 = false;
    bool hasDoneTutorialTask3 = false;
    bool hasDoneTutorialTask4 = false;
    bool hasDoneTutorialTask5 = false;
    bool hasDoneTutorialTask6 = false;
    bool hasDoneTutorialTask7 = false;
    bool hasShownAutoSubmitPopup = false;
    bool hasShownRewardAvailablePopup = false;
    bool hasShownCreatePopfile = false;
    bool hasShownCharacterRoomHandlerTip = false;
    bool hasShownFireTVTip = false;
    bool hasShownTVOSRemoteTrickList = false;
    bool hasShownCharacterRoomHandlerBoardTip = false;
    bool hasShownTrackSelectionHandlerTip = false;
    bool hasShownSessionInfo = false;
    bool hasShownUpdatePopup = false;
    bool _hasShownHostModeTip = false;
    bool _hasShownJoinTip = false;
    bool sawVevudiraPopup = false;
    bool sawCongratsScreen = false;
    bool hasTwitterPosted = false;

    // The career
    std::vector<std::unique_ptr<SnowboardLevelProgress>> levelProgresses;
    std::vector<std::unique_ptr<SnowboardCharacterProgress>> characterProgresses;
    std::vector<std::string> boardPurchases;
    std::vector<std::string> levelPurchases;
    std::vector<std::string> unlockedObjectives;
    std::vector<std::string> unlockedAchievements;
    int completedFreestyleSessions = 0;
    int completedBigairSessions = 0;
    int completedHalfpipeSessions = 0;
    int completedMultiplayerSessions = 0;
    int lastLoadingScreenIndex = 0;

    // Quick play
    std::string characterIDQP;
    int characterOutfitQP = 0;
    std::string boardIDQP;
    std::string quickplayTrackID;
    std::vector<SnowboardQuickplayObjectiveProgress> quickplayProgress; ///< of the current event
    std::vector<SnowboardQuickplayObjectiveProgress> quickplayCompleted;
    int quickplayEventsCompleted = 0;
    bool quickplayEventsCompletedReviewShown = false;
};

} // namespace TQ_SnowboardGame
