// The objectives and achievements that watch a ride.

#include "gamedata/SnowboardConst.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "scoring/session/SnowboardGame.h"

namespace TQ_SnowboardGame {

// Objectives of the mode and of the level go through AddObjective, which keeps the finished ones
// too. Achievements differ: one that is already unlocked, or lacks createInGame, leaves no entry
// at all.
void SnowboardGame::CreateGoals(SnowboardPlayerProfile& profile) {
    for (TQAchievement* objective : GetGameModeAchievements(profile))
        AddObjective(*objective, profile);
    if (const SnowboardLevelDefinition* level = profile.GetCurrentLevelDefinition()) {
        for (TQAchievement* objective : level->levelAchievements.All())
            AddObjective(*objective, profile);
    }

    for (TQAchievement* achievement : SnowboardGameDatabase::Instance()->AchievementDefinitions.All()) {
        const bool isUnlocked = achievement->IsUnlocked(profile);
        Log::Info("{} is Unlocked: {}", achievement->Name(), isUnlocked ? "True" : "False");
        if (!isUnlocked && achievement->createInGame)
            m_activeAchievements.emplace_back(&InstantiateGoal(*achievement, profile));
    }
}

// The completed list points at the definitions themselves, while the active list points at clones
// made for this game, so the two must not be treated as the same kind of object.
void SnowboardGame::AddObjective(TQAchievement& prefab, SnowboardPlayerProfile& profile) {
    if (prefab.IsUnlocked(profile)) {
        m_completedObjectives.emplace_back(&prefab);
        return;
    }
    TQAchievement& objective = InstantiateGoal(prefab, profile);
    m_activeObjectives.emplace_back(&objective);
    // Outside Quickplay, unlocking the last objective does not end the run through this handler.
    if (SnowboardConst::GAME_MODE == eSnowboardGameMode::Quickplay)
        objective.OnAchievementUnlocked.Subscribe(this, &SnowboardGame::OnActiveObjectiveUnlockedQP);
}

// The owner is set on the clone once it exists, so the shared definition stays as it was and can
// be cloned again for the next game.
TQAchievement& SnowboardGame::InstantiateGoal(const TQAchievement& prefab, SnowboardPlayerProfile& profile) const {
    const SceneObject& object = prefab.GetObject().Clone(GetTransform().Position(), GetTransform().Rotation());
    TQAchievement& goal = *object.GetComponent<TQAchievement>();
    goal.SetOwnerAfterInstantiation(profile);
    return goal;
}

bool SnowboardGame::AreAllActiveObjectivesUnlocked() const {
    SnowboardPlayerProfile* profile = SnowboardPlayerProfile::Current();
    const auto isUnlocked = [profile](TQAchievement* objective) { return objective->IsUnlocked(*profile); };
    // An empty list counts as all unlocked. The Quickplay handler gets here from an active
    // objective's event, so its list has at least one entry.
    return std::ranges::all_of(m_activeObjectives, isUnlocked);
}

void SnowboardGame::OnActiveObjectiveUnlockedQP() {
    // A par time is only met as the game ends.
    if (HasEnded() || !AreAllActiveObjectivesUnlocked())
        return;
    StopLocalPlayers();
    EndGame();
}

} // namespace TQ_SnowboardGame
