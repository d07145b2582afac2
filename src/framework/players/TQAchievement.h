#pragma once

#include <string>

#include "framework/session/TQFrameworkBehaviour.h"

namespace TQ_GameplayFramework {

class TQPlayerProfile;

/// A goal that pays EXP. The name of its object is the key under which profiles store it.
class TQAchievement : public TQFrameworkBehaviour {
public:
    static void Describe(TypeBuilder<TQAchievement>& type);

    void OnCreate() override;

    /// The id on the games service, if it has one.
    virtual std::string GameNetworkID() const { return {}; }
    virtual void SetOwnerAfterInstantiation(TQPlayerProfile& profile) = 0;
    /// Unlocks the goal if it has been met. Menus call this on templates too.
    virtual bool IsUnlocked(TQPlayerProfile& profile) = 0;
    virtual std::string GetAchievementProgressString(TQPlayerProfile& profile) const = 0;
    virtual std::string GetAchievementLocalizedString() const { return LocalizedLocalizationKey(); }

    int EXPValue() const { return m_expValue; }
    const std::string& LocalizationKey() const { return m_localizationKey; }
    std::string LocalizedLocalizationKey() const;

    Event<int> OnAchievementUnlocked; ///< with the EXP
    bool createInGame = false;        ///< it has to watch a ride to be met

private:
    int m_expValue = 0;
    std::string m_localizationKey;
};

} // namespace TQ_GameplayFramework
