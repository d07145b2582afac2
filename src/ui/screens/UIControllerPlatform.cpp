/*
 * Joins menu screens to ads, the games service, permissions and television layouts. The ad methods
 * pass through AreAdsAvailable and do nothing when it is false, and the games service methods
 * share SignedInNetwork, which starts a sign-in when one is needed. The two Adapt methods shift
 * the shared frame's parts into the overscan area's limits.
 */
#include "engine/core/Settings.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiText.h"
#include "framework/overscan/TQOverscanHelper.h"
#include "platform/TQPlugins.h"
#include "platform/device/TQAppPermission.h"
#include "platform/device/TQEtcetera.h"
#include "platform/games/TQGameNetwork.h"
#include "platform/mediation/TQMediationController.h"
#include "ui/Services.h"
#include "ui/screens/UIController.h"

namespace TQ_SnowboardGame::UI {

using Support::eOverscanAxis;
using Support::TQOverscanHelper;

namespace {

/// Null when the player is not signed in, after starting the sign-in.
TQPlugin::TQGameNetwork* SignedInNetwork() {
    TQPlugin::TQGameNetwork* network = Services::GameNetwork();
    // A missing network leaves here as null too, without a login attempt.
    if (!network || network->IsAuthenticated())
        return network;
    network->Login();
    return nullptr;
}

void Lower(SceneObject& object, float distance) {
    object.GetTransform().SetPosition(object.GetTransform().Position() + kDown * distance);
}

} // namespace

bool UIController::isTV() {
    return TQEtcetera::IsTvBox();
}

bool UIController::AreAdsAvailable() {
    const TQMediation::TQMediationController* mediation = Plugins() ? Plugins()->MediationController() : nullptr;
    // Both the plugin's controller and the mediation service must exist, so callers that passed
    // this check use either pointer without testing it again.
    return mediation && mediation->IsImplemented() && Services::Mediation() && !isTV();
}

void UIController::ShowBannerAd() {
    if (AreAdsAvailable())
        Plugins()->MediationController()->ShowBannerAd();
}

void UIController::CloseBannerAd() {
    if (AreAdsAvailable())
        Plugins()->MediationController()->CloseBannerAd();
}

void UIController::ShowBannerOverTitle() {
    if (!AreAdsAvailable())
        return;
    const auto hideTitle = [this] {
        for (const char* path : {"BG_LAYER/BLACK_TOP", "BG_LAYER/TITLE_TEXT"}) {
            // The template is tested on each run, because the handler may be called well after the
            // banner was asked for.
            if (SceneObject* part = prefabGO ? prefabGO->Find(path) : nullptr)
                part->SetActive(false);
        }
    };
    // Subscribing comes before the request, so a banner shown during the call is not missed. The
    // check after it covers one that was already up. Hiding the title twice does no harm.
    Services::Mediation()->bannerAdShownEvent.Subscribe(this, hideTitle);
    ShowBannerAd();
    if (Services::IsBannerShowing())
        hideTitle();
}

bool UIController::ShowLeaderboardWithID(const std::string& leaderboardID) {
    TQPlugin::TQGameNetwork* network = SignedInNetwork();
    if (network)
        network->ShowLeaderboard(leaderboardID);
    // True means that the request was passed on to a signed-in network, not that the player has
    // seen the board.
    return network != nullptr;
}

bool UIController::ShowCareerLeaderboard() {
    return ShowLeaderboardWithID(Settings::Get("careerLeaderboard").AsString());
}

bool UIController::ShowAchievements() {
    TQPlugin::TQGameNetwork* network = SignedInNetwork();
    if (network)
        network->ShowAchievements();
    return network != nullptr;
}

void UIController::CheckLocationPermission() {
    TQPlugin::TQAppPermission* permission = Plugins() ? Plugins()->AppPermission() : nullptr;
    // Asks only while the permission is not granted, and does nothing where the platform has no
    // permission plugin.
    if (permission && !permission->IsPermitted(TQPlugin::TQAppPermissionType::LOCATION))
        permission->AskPermission(TQPlugin::TQAppPermissionType::LOCATION);
}

void UIController::AdaptTitleForTV() {
    constexpr float kTopBarDrop = 0.4f;
    SceneObject* title = Scenes::Find("BG_LAYER/TITLE_TEXT");
    GuiText* text = title ? title->GetComponent<GuiText>() : nullptr;
    if (!text)
        return;

    // The title's own bar comes along, or the mark on it would end up under the text.
    SceneObject* bar = Scenes::Find("BG_LAYER/BLACK_TOP");
    // Tells whether the bar still has its original height. Once it has been lowered by 0.4 its y
    // is no longer zero, so a second call does not lower bar and title again.
    const bool isBarAtRest = bar && Approximately(bar->GetTransform().Position().y, 0.0f);
    TQOverscanHelper::MoveRendererGroupInsideOverscan(Gui::GetCamera(), {title, bar}, TQOverscanHelper::Objects{title},
                                                      eOverscanAxis::X);
    if (text->pivot != GuiPivot::Left) {
        const Rect before = text->LocalRect();
        text->pivot = GuiPivot::Left;
        // Changing the pivot moves the text's rectangle, and this shifts it back. If its left edge
        // was at -2 and lands at 0, `at` moves by -2 and the text stays where it was.
        text->at += before.Min() - text->LocalRect().Min();
    }
    if (isBarAtRest) {
        Lower(*bar, kTopBarDrop);
        Lower(*title, kTopBarDrop);
    }
    TQOverscanHelper::ResizeOutOfBoundsGroup<GuiText>(Gui::GetCamera(), {title}, eOverscanAxis::None);
}

void UIController::AdaptBottomBarForTV() {
    const TQOverscanHelper::Names buttons = {"BUTTONS/BTN_BACK", "BUTTONS/BTN_CONTINUE", "BUTTONS/BTN_PURCHASE"};
    // Sideways, each button is moved on its own.
    for (const std::string& button : buttons)
        TQOverscanHelper::MoveRendererInsideOverscan(Gui::GetCamera(), Scenes::Find(button), eOverscanAxis::X);

    TQOverscanHelper::Names bar = buttons;
    bar.insert(bar.end(), {"BG_LAYER/BLACK_BOTTOM", "BG_LAYER/BOTTOM_TEXT", "PROFILE_INFO"});
    // Vertically, the buttons go in one call together with the bar's background, text and profile
    // strip, so the bar is handled as a group.
    TQOverscanHelper::MoveRendererGroupInsideOverscan(Gui::GetCamera(), bar, buttons, eOverscanAxis::Y);
}

} // namespace TQ_SnowboardGame::UI
