/*
 * Drives the achievements screen, which has two pages and a button for the games service. OnBegin
 * fills the page and wires up buttons and navigation, and the buttons then call back through the
 * method names given in Describe. If the service's achievements cannot be shown yet, the request
 * is remembered and met by playerAuthenticated after login.
 */
#include "frontend/achievements/AchievementHandler.h"

#include "engine/gui/Gui.h"
#include "framework/overscan/TQOverscanHelper.h"
#include "frontend/ScreenSupport.h"
#include "frontend/leaderboards/ServiceBoards.h"
#include "gamedata/SnowboardConst.h"
#include "platform/games/TQGameNetwork.h"
#include "ui/Services.h"
#include "ui/Utils.h"

namespace TQ_SnowboardGame::UI {

// These names must match the ones that ConfigButtons passes to QuickButtonSetup. Both arrows lead
// to TurnPage.
void AchievementHandler::Describe(TypeBuilder<AchievementHandler>& type) {
    type.Name("TQ_SnowboardGame.UI.AchievementHandler").Base<UIController>();
    type.Method("OnBack", &AchievementHandler::OnBack);
    type.Method("OnGameCenter", &AchievementHandler::OnGameCenter);
    type.Method("OnLeftArrow", &AchievementHandler::TurnPage);
    type.Method("OnRightArrow", &AchievementHandler::TurnPage);
}

void AchievementHandler::OnBegin() {
    UIController::OnBegin();
    SyncAchievementPage();
    ConfigButtons();
    ConfigNavigation();
    PlayMenuMusic();
    DropIn(Part("ACHIEVEMENTS_LIST"));
    RestoreHighlight();
    if (Services::HasOverscan())
        AdaptForTV();
    ShowBannerOverTitle();
}

void AchievementHandler::OnEnableImpl() {
    BindStandardInput("OnBack");
    TQPlugin::TQGameNetwork::OnLoggedInEvent.Subscribe(this, &AchievementHandler::playerAuthenticated);
}

// Pairs with OnEnableImpl, so a disabled screen does not react to a login.
void AchievementHandler::OnDisableImpl() {
    TQPlugin::TQGameNetwork::OnLoggedInEvent.Unsubscribe(this);
}

// Not null: RequirePart throws ContentError when the template lacks the part.
SceneObject* AchievementHandler::Part(std::string_view name) const {
    return &RequirePart(prefabGO, name);
}

void AchievementHandler::ConfigButtons() {
    constexpr Vector3 kTouchScale{2.0f, 2.0f, 1.0f};
    Utils::QuickButtonSetup(prefabGO, "BTN_BACK", this, "OnBack");
    Utils::QuickButtonSetup(prefabGO, "BTN_GAME_CENTER", this, "OnGameCenter", kTouchScale);
    Utils::QuickButtonSetup(prefabGO, "BTN_LEFT_ARROW", this, "OnLeftArrow", kTouchScale);
    Utils::QuickButtonSetup(prefabGO, "BTN_RIGHT_ARROW", this, "OnRightArrow", kTouchScale);
    // The button is hidden when there is no service for it to open.
    Part("BTN_GAME_CENTER")->SetActive(ServiceBoards::AreAvailable());
}

// The service button sits at the top, the two arrows side by side beneath it, and the back button
// at the bottom. The links follow that layout.
void AchievementHandler::ConfigNavigation() {
    SceneObject* back = Part("BTN_BACK");
    SceneObject* service = Part("BTN_GAME_CENTER");
    SceneObject* left = Part("BTN_LEFT_ARROW");
    SceneObject* right = Part("BTN_RIGHT_ARROW");

    // The owner, then what lies left, right, above and below.
    AddNavButton(back, {}, {}, {left, service}, {});
    AddNavButton(service, {}, {}, {}, {right});
    AddNavButton(left, {}, {right}, {service}, {back});
    AddNavButton(right, {left}, {}, {service}, {back});
}

void AchievementHandler::AdaptForTV() {
    using Support::eOverscanAxis;
    using Support::TQOverscanHelper;
    const TQOverscanHelper::Objects pager = {Part("BTN_LEFT_ARROW"), Part("TEXT_PAGE"), Part("BTN_RIGHT_ARROW")};
    // The arrows and the page number go in as one group and move only vertically, whereas the
    // service button is adjusted on both axes.
    TQOverscanHelper::MoveRendererGroupInsideOverscan(Gui::GetCamera(), pager, pager, eOverscanAxis::Y);
    TQOverscanHelper::MoveRendererInsideOverscan(Gui::GetCamera(), Part("BTN_GAME_CENTER"), eOverscanAxis::XY);
    AdaptTitleForTV();
    AdaptBottomBarForTV();
}

void AchievementHandler::TurnPage() {
    PlaySoundById(UISound::CHANGE_SELECTION_SOUND);
    // Flips between 0 and 1. With just two pages, forward and backward reach the same one, so one
    // method serves both arrows.
    achievementPageIndex = 1 - achievementPageIndex;
    SyncAchievementPage();
}

void AchievementHandler::SyncAchievementPage() {
    Part("PAGE_1")->SetActive(achievementPageIndex == 0);
    Part("PAGE_2")->SetActive(achievementPageIndex == 1);
    // The index counts from zero and the label from one, so index 1 reads "2 / 2".
    SetPartText(prefabGO, "TEXT_PAGE", fmt::format("{} / 2", achievementPageIndex + 1));
}

void AchievementHandler::OnGameCenter() {
    PlaySoundById(UISound::CLICK_SOUND);
    // A failed attempt leaves the flag set for the next login; a successful one clears any earlier
    // request.
    showNativeDialogAfterLogin = !ShowAchievements();
}

void AchievementHandler::playerAuthenticated() {
    // The flag is read only once the player is authenticated, so other calls leave the request
    // standing. The exchange clears it, so one request opens the achievements at most once.
    if (Services::GameNetwork()->IsAuthenticated() && std::exchange(showNativeDialogAfterLogin, false))
        ShowAchievements();
}

void AchievementHandler::OnBack() {
    PlaySoundById(UISound::BACK_SOUND);
    SwitchTo(SnowboardConst::MAIN_MENU);
}

void AchievementHandler::UpdateProfileExpInfo(int exp) {
    UIController::UpdateProfileExpInfo(exp);
    ShowExpPopup(exp);
}

} // namespace TQ_SnowboardGame::UI
