#pragma once

#include <string>
#include <vector>

#include "gamedata/Namespace.h"

class Json;

namespace TQ_GameplayFramework {
class TQAchievement;
class TQPlayerProfile;
} // namespace TQ_GameplayFramework

namespace TQ_SnowboardGame {

/// Objectives or achievements. In content it is the path of a template with one child for each goal, in order; the
/// child carries the TQAchievement, and its name is the key under which the profile stores the goal.
class GoalList {
public:
    static GoalList FromJson(const Json& json);

    /// The goals' templates, to be asked or cloned.
    std::vector<TQAchievement*> All() const;
    /// Null when there is no such goal.
    TQAchievement* At(int index) const;
    TQAchievement* Find(std::string_view name) const;

    int Count() const;
    /// Asking a goal may unlock it. None is unlocked without a profile.
    int CountUnlocked(TQPlayerProfile* profile) const;

private:
    std::string m_templatePath;
};

} // namespace TQ_SnowboardGame
