#include "frontend/ScreenSupport.h"

#include "engine/scene/Scenes.h"
#include "gamedata/menus/SnowboardMenuHelper.h"
#include "platform/games/TQGameNetwork.h"
#include "scoring/goals/SnowboardAchievementController.h"
#include "ui/Services.h"
#include "ui/screens/UIController.h"
#include "ui/sound/UISoundController.h"

namespace TQ_SnowboardGame::UI {

bool TryOpenOwnLeaderboard(UIController& screen) {
    if (Services::GameNetwork() && Services::GameNetwork()->IsImplemented())
        return false;
    LeaderBoardHandlerHelper& record = SnowboardMenuHelper::Instance()->leaderBoardHandlerHelper;
    record.KEY_LEADERBOARD_LOADER = Scenes::Current();
    record.LeaderboardHasContinueBtn = false;
    screen.SwitchTo(SnowboardConst::LEADER_BOARD);
    return true;
}

void PlayMenuMusic() {
    if (UISoundController* sound = UISoundController::GetInstance())
        sound->PlayUIMusic();
}

void PresentAchievements() {
    if (SnowboardAchievementController* achievements = SnowboardAchievementController::Instance())
        achievements->GetAchievement();
}

} // namespace TQ_SnowboardGame::UI
