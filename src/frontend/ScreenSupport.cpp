/*
 * Gathers small helpers shared by the front end's screens. The part helpers search a screen's
 * template by name and pass the result through Require, which turns a missing part into a
 * ContentError. The others start a panel's slide, open the leaderboard, or call on the music and
 * achievement controllers.
 */
#include "frontend/ScreenSupport.h"

#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiText.h"
#include "engine/scene/Scenes.h"
#include "frontend/leaderboards/ServiceBoards.h"
#include "gamedata/definitions/SnowboardLevelDefinition.h"
#include "gamedata/menus/SnowboardMenuHelper.h"
#include "scoring/goals/SnowboardAchievementController.h"
#include "ui/Utils.h"
#include "ui/screens/UIController.h"
#include "ui/sound/UISoundController.h"

namespace TQ_SnowboardGame::UI {

namespace {

// Turns a pointer that may be null into a reference, so callers need no check of their own. The
// name serves only the error message.
template <class T>
T& Require(T* part, std::string_view name) {
    if (!part)
        throw ContentError(fmt::format("the screen's template has no fitting \"{}\"", name));
    return *part;
}

} // namespace

SceneObject& RequirePart(SceneObject* parent, std::string_view name) {
    return Require(Utils::FindChildByName(parent, name, true), name);
}

void SetPartText(SceneObject* parent, std::string_view name, std::string_view text) {
    Require(Utils::FindPart<GuiText>(parent, name), name).SetText(text);
}

void SetPartPicture(SceneObject* parent, std::string_view name, const SnowboardLevelDefinition& track) {
    Require(Utils::FindPart<GuiSprite>(parent, name), name).image = "Pictures/Tracks/" + track.sceneName;
}

void DropIn(SceneObject* panel) {
    constexpr float kAboveScreen = 20.0f;
    constexpr float kSeconds = 0.35f;
    SlideIn(panel, 1, kAboveScreen, {.seconds = kSeconds, .ease = Ease::Spring});
}

bool TryOpenOwnLeaderboard(UIController& screen) {
    // False leaves it to the caller to open the service's own leaderboard.
    if (ServiceBoards::AreAvailable())
        return false;
    LeaderBoardHandlerHelper& record = SnowboardMenuHelper::Instance()->leaderBoardHandlerHelper;
    // The record carries the current scene's name over to the leaderboard screen for its way back,
    // so it is filled in before the switch.
    record.KEY_LEADERBOARD_LOADER = Scenes::Current();
    record.LeaderboardHasContinueBtn = false;
    screen.SwitchTo(SnowboardConst::LEADER_BOARD);
    return true;
}

void PlayMenuMusic() {
    // Without a sound controller the screen simply stays silent.
    if (UISoundController* sound = UISoundController::GetInstance())
        sound->PlayUIMusic();
}

void PresentAchievements() {
    if (SnowboardAchievementController* achievements = SnowboardAchievementController::Instance())
        achievements->GetAchievement();
}

} // namespace TQ_SnowboardGame::UI
