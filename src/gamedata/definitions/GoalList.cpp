/*
 * Answers questions about a template's goals while storing nothing but its path. Each query goes
 * through All, which looks the template up and collects its goals again, so a caller with several
 * questions does better to keep one result.
 */
#include "gamedata/definitions/GoalList.h"

#include "engine/scene/Scenes.h"
#include "framework/players/TQAchievement.h"

namespace TQ_SnowboardGame {

GoalList GoalList::FromJson(const Json& json) {
    GoalList goals;
    goals.m_templatePath = json.AsString();
    return goals;
}

std::vector<TQAchievement*> GoalList::All() const {
    const SceneObject* parent = m_templatePath.empty() ? nullptr : Scenes::Template(m_templatePath);
    return parent ? parent->GetComponentsInChildren<TQAchievement>(true) : std::vector<TQAchievement*>();
}

TQAchievement* GoalList::At(int index) const {
    const std::vector<TQAchievement*> goals = All();
    return index >= 0 && index < std::ssize(goals) ? goals[index] : nullptr;
}

TQAchievement* GoalList::Find(std::string_view name) const {
    // The vector needs a name: searching a temporary would yield no usable iterator. With
    // duplicate names the first goal wins.
    const std::vector<TQAchievement*> goals = All();
    const auto found = std::ranges::find(goals, name, &Component::Name);
    return found != goals.end() ? *found : nullptr;
}

int GoalList::Count() const {
    return static_cast<int>(All().size());
}

int GoalList::CountUnlocked(TQPlayerProfile* profile) const {
    const auto isUnlocked = [profile](TQAchievement* goal) { return profile && goal->IsUnlocked(*profile); };
    return static_cast<int>(std::ranges::count_if(All(), isUnlocked));
}

} // namespace TQ_SnowboardGame
