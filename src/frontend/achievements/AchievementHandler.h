#pragma once

#include "ui/screens/UIController.h"

namespace TQ_SnowboardGame::UI {

/// The achievements, on two pages. The rows fill themselves in.
class AchievementHandler : public UIController {
public:
    static void Describe(TypeBuilder<AchievementHandler>& type);

    void OnCreate() override { prefabName = "ACHIEVEMENTS_"; }
    void OnBegin() override;
    void UpdateProfileExpInfo(int exp) override;

private:
    void OnEnableImpl() override;
    void OnDisableImpl() override;
    SceneObject* Part(std::string_view name) const;
    void ConfigButtons();
    void ConfigNavigation();
    void AdaptForTV();

    /// With two pages, either arrow leads to the other one.
    void TurnPage();
    void SyncAchievementPage();
    void OnGameCenter();
    void playerAuthenticated();
    void OnBack();

    int achievementPageIndex = 0;
    bool showNativeDialogAfterLogin = false;
};

} // namespace TQ_SnowboardGame::UI
