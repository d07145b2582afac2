/*
 * Builds the track selection screen and takes it down again. OnBegin settles which track the
 * profile points at, wires the buttons and the focus navigation, fills in the panel, and then
 * starts the queue of popups, whose end leads to the achievements. The screen holds no copy of the
 * chosen track: Track() asks the profile at each call, so browsing, buying and starting a game
 * agree as soon as SetCurrentTrack has run. Subscriptions made while the screen is enabled are
 * dropped when it is disabled.
 */
#include "frontend/tracks/TrackSelectionHandler.h"

#include "engine/gui/Gui.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiText.h"
#include "framework/overscan/TQOverscanHelper.h"
#include "framework/quality/TQQualitySettings.h"
#include "frontend/ScreenSupport.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/menus/SnowboardMenuHelper.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "platform/games/TQGameNetwork.h"
#include "platform/mediation/TQMediationController.h"
#include "scoring/goals/SnowboardAchievementController.h"
#include "ui/Services.h"
#include "ui/Utils.h"
#include "ui/popup/PopUpController.h"

namespace TQ_SnowboardGame::UI {

// Buttons, popups and delayed calls name their targets by string, as "OnPurchase" in ConfigButtons
// and "ConfigProfile" in OnPurchaseConfirm. A method that is renamed must keep its name here and
// those strings in step.
void TrackSelectionHandler::Describe(TypeBuilder<TrackSelectionHandler>& type) {
    type.Name("TQ_SnowboardGame.UI.TrackSelectionHandler").Base<UIController>();
    type.Method("PrevLevel", &TrackSelectionHandler::PrevLevel);
    type.Method("NextLevel", &TrackSelectionHandler::NextLevel);
    type.Method("OnViewList", &TrackSelectionHandler::OnViewList);
    type.Method("OnAchievementClose", &TrackSelectionHandler::OnAchievementClose);
    type.Method("OnHowUnlock", &TrackSelectionHandler::OnHowUnlock);
    type.Method("OnControllerBack", &TrackSelectionHandler::OnControllerBack);
    type.Method("OnPurchase", &TrackSelectionHandler::OnPurchase);
    type.Method("OnPurchaseConfirm", &TrackSelectionHandler::OnPurchaseConfirm);
    type.Method("ConfigProfile", &TrackSelectionHandler::ConfigProfile);
    type.Method("OnMoreExp", &TrackSelectionHandler::OnMoreExp);
    type.Method("OnWatchVideo", &TrackSelectionHandler::OnWatchVideo);
    type.Method("OnShowOfferWall", &TrackSelectionHandler::OnShowOfferWall);
    type.Method("OnTutorialYes", &TrackSelectionHandler::OnTutorialYes);
    type.Method("OnTutorialNo", &TrackSelectionHandler::OnTutorialNo);
    type.Method("OnContinue", &TrackSelectionHandler::OnContinue);
    type.Method("OnBack", &TrackSelectionHandler::OnBack);
    type.Method("OnHighScore", &TrackSelectionHandler::OnHighScore);
    type.Method("OnGameCenter", &TrackSelectionHandler::OnGameCenter);
}

void TrackSelectionHandler::OnCreate() {
    SnowboardConst::GAME_STATE = GameState::UI;
    prefabName = "TRACK_SELECTION_";
}

void TrackSelectionHandler::OnBegin() {
    UIController::OnBegin();
    // Has to precede ShowTrackInfo, which reads the track through Track() and would otherwise show
    // the old choice, or throw if the profile's track cannot be found.
    ChooseFirstTrackToShow();
    if (Services::HasOverscan())
        AdaptForTV();
    ConfigButtons();
    ConfigNavigation();
    ShowTrackInfo();
    PlayMenuMusic();
    TQQualitySettings::ResetQualityBias();
    ShowBannerOverTitle();

    // The tip comes before the pending reward. A step with nothing to show has to move the queue
    // on itself, as CheckTrackSelectionTip does once the tip has been seen.
    m_popupQueue = {[this] { CheckTrackSelectionTip(); }, [this] { CheckPendingReward(); }};
    NextPopup();
}

void TrackSelectionHandler::OnQueueComplete() {
    // Only now: a popup of the queue would replace an achievement's, and its EXP would be lost.
    CheckAchievementUnlock();
    RestoreHighlight();
}

void TrackSelectionHandler::OnEnableImpl() {
    BindStandardInput("OnControllerBack");
    SnowboardAchievementController::OnAchievementQueueComplete.Subscribe(this,
                                                                         &TrackSelectionHandler::AchievementUnlocked);
    TQPlugin::TQGameNetwork::OnLoggedInEvent.Subscribe(this, &TrackSelectionHandler::playerAuthenticated);
    m_video.Subscribe();
    // What is subscribed below this return is missed when there is no mediation, so subscriptions
    // that have nothing to do with ads belong above it.
    if (!Services::Mediation())
        return;
    // A reward that arrives while a popup is open is not taken up here, so it does not push away
    // what the player is reading.
    Services::Mediation()->pendingRewardReceivedEvent.Subscribe(this, [this] {
        if (!PopUpController::IsShowing())
            CheckPendingReward();
    });
}

// The callbacks refer to this screen, so a subscription added in OnEnableImpl needs its
// counterpart here, or it could be called after the screen is gone.
void TrackSelectionHandler::OnDisableImpl() {
    SnowboardAchievementController::OnAchievementQueueComplete.Unsubscribe(this);
    TQPlugin::TQGameNetwork::OnLoggedInEvent.Unsubscribe(this);
    m_video.Unsubscribe();
    Services::UnsubscribeFromAds(this);
    Services::HideSpinner();
}

// Turns a missing track into a ContentError, so callers need no null test. The reference belongs
// to the track that was current at the call; after SetCurrentTrack, ask again.
const SnowboardLevelDefinition& TrackSelectionHandler::Track() {
    const SnowboardLevelDefinition* track = SnowboardPlayerProfile::Current()->GetCurrentLevelDefinition();
    if (!track)
        throw ContentError("there is no track for the mode " + EnumToString(SnowboardConst::GAME_MODE));
    return *track;
}

SceneObject& TrackSelectionHandler::Part(std::string_view path) const {
    SceneObject* part = prefabGO->Find(path);
    if (!part)
        throw ContentError(fmt::format("the template of track selection has no \"{}\"", path));
    return *part;
}

void TrackSelectionHandler::SetText(std::string_view path, std::string_view text) const {
    Part(path).GetComponent<GuiText>()->SetText(text);
}

void TrackSelectionHandler::ChooseFirstTrackToShow() {
    const SnowboardGameDatabase& database = *SnowboardGameDatabase::Instance();
    SnowboardPlayerProfile& profile = *SnowboardPlayerProfile::Current();
    TrackSelectionHandlerHelper& record = SnowboardMenuHelper::Instance()->trackSelectionHandlerHelper;
    // The exchange clears the flag even if the database does not know the new track, so a fresh
    // unlock takes over the selection once and later visits keep the player's own choice.
    if (std::exchange(record.SESSION_HAS_NEW_TRACK, false) && database.GetLevelDefinition(record.NEW_UNLOCKED_TRACK()))
        profile.SetCurrentTrack(record.NEW_UNLOCKED_TRACK());
    // A new track accepted above passes this test unchanged; it is there for a stored id that the
    // database does not have.
    if (!database.GetLevelDefinition(profile.GetCurrentTrack()))
        profile.SetCurrentTrack("");
}

void TrackSelectionHandler::ConfigButtons() {
    constexpr Vector3 kArrowScale{2.5f, 2.0f, 1.0f};
    const auto bind = [this](std::string_view name, const char* method, Vector3 touchScale = kOne) {
        Utils::QuickButtonSetup(prefabGO, name, this, method, touchScale);
    };
    bind("BTN_BACK", "OnBack", SnowboardConst::BACK_CONTINUE_BUTTON_SCALE);
    bind("BTN_CONTINUE", "OnContinue", SnowboardConst::BACK_CONTINUE_BUTTON_SCALE);
    bind("BTN_PURCHASE", "OnPurchase", SnowboardConst::PURCHASE_BUTTON_SCALE);
    bind("BTN_OFFER", "OnMoreExp");
    bind("BTN_HIGH_SCORE", "OnHighScore");
    bind("BTN_GAME_CENTER", "OnGameCenter");
    bind("BTN_OBJECTIVE_INFO", "OnViewList");
    bind("BTN_VIEW_LIST", "OnViewList");
    bind("BTN_LEFT_ARROW", "PrevLevel", kArrowScale);
    bind("BTN_RIGHT_ARROW", "NextLevel", kArrowScale);
    bind("ACHIEVEMENT_GROUP", "OnHowUnlock");
    // Searched below ACHIEVEMENT_INFO, since the template has another BG_LAYER, the one that holds
    // LOCK_PAD. A tap on the panel or its background closes it just as the close button does.
    for (const char* name : {"BTN_CLOSE", "PANEL_BIG", "BG_LAYER"})
        Utils::QuickButtonSetup(&Part("ACHIEVEMENT_INFO"), name, this, "OnAchievementClose");
    // Swipes are read from the pictures themselves. Every picture is subscribed once, because
    // ShowLevel only hides and shows them and does not rebuild them.
    for (const SceneObject* picture : Part("TRACK_INFO/LOCATIONS").Children())
        picture->GetComponent<GuiButton>()->input.Subscribe(this, &TrackSelectionHandler::OnInputChange);

    Button("BTN_OFFER")->SetActive(AreAdsAvailable() && Services::Mediation()->HasRewardSupport());
    Button("BTN_GAME_CENTER")->SetActive(Services::GameNetwork() && Services::GameNetwork()->IsImplemented());
}

// ShowLevel shows just one of continue and purchase, so neighbours such as back name both. Offer
// and the game service may be hidden by ConfigButtons, which is why this has to allow for buttons
// that are not there, as {offer, right} above continue does.
void TrackSelectionHandler::ConfigNavigation() {
    SceneObject* go = Button("BTN_CONTINUE");
    SceneObject* buy = Button("BTN_PURCHASE");
    SceneObject* back = Button("BTN_BACK");
    SceneObject* left = Button("BTN_LEFT_ARROW");
    SceneObject* right = Button("BTN_RIGHT_ARROW");
    SceneObject* list = Button("BTN_VIEW_LIST");
    SceneObject* scores = Button("BTN_HIGH_SCORE");
    SceneObject* service = Button("BTN_GAME_CENTER");
    SceneObject* objectives = Button("BTN_OBJECTIVE_INFO");
    SceneObject* offer = Button("BTN_OFFER");

    // The owner, then what lies left, right, above and below.
    AddNavButton(go, {back}, {}, {offer, right}, {});
    AddNavButton(buy, {back}, {}, {right}, {});
    AddNavButton(back, {}, {go, buy}, {objectives}, {});
    AddNavButton(left, {}, {right}, {list}, {objectives});
    AddNavButton(right, {left}, {}, {list}, {offer, go, buy});
    AddNavButton(list, {}, {scores}, {}, {right, buy});
    AddNavButton(scores, {list}, {service}, {}, {right, buy});
    AddNavButton(service, {scores}, {}, {}, {right, buy});
    AddNavButton(objectives, {back}, {offer}, {left}, {back});
    AddNavButton(offer, {objectives, back}, {}, {right}, {go, buy});
    AddNavButton(&Part("ACHIEVEMENT_INFO/BTN_CLOSE"), {}, {}, {}, {});
}

// While the objectives panel is open the focus goes back to its close button, which has no
// neighbours, so it does not land on a button beneath the panel.
void TrackSelectionHandler::FindNextNav() {
    if (isViewingAchievement)
        SetNavBy(&Part("ACHIEVEMENT_INFO/BTN_CLOSE"));
    else
        UIController::FindNextNav();
}

void TrackSelectionHandler::AdaptForTV() {
    using Support::eOverscanAxis;
    using Support::TQOverscanHelper;
    for (const char* arrow : {"BTN_LEFT_ARROW", "BTN_RIGHT_ARROW"})
        TQOverscanHelper::MoveRendererInsideOverscan(Gui::GetCamera(), Button(arrow), eOverscanAxis::X);
    const TQOverscanHelper::Objects corner = {Button("BTN_GAME_CENTER"), Button("BTN_HIGH_SCORE"),
                                              Button("BTN_VIEW_LIST")};
    TQOverscanHelper::MoveRendererGroupInsideOverscan(Gui::GetCamera(), corner, corner, eOverscanAxis::XY);
    AdaptTitleForTV();
    AdaptBottomBarForTV();
}

void TrackSelectionHandler::ShowTrackInfo() {
    constexpr float kOffScreen = 20.0f;
    constexpr float kSlideSeconds = 0.5f;
    // Matches isViewingAchievement, which starts out false; the two must agree, or the back button
    // would act on the wrong one.
    Part("ACHIEVEMENT_INFO").SetActive(false);
    SlideIn(&Part("TRACK_INFO/LOCATIONS"), 1, kOffScreen, {.seconds = kSlideSeconds, .ease = Ease::Spring});
    SlideIn(&Part("TRACK_INFO/UI_COMPO"), 0, kOffScreen, {.seconds = kSlideSeconds});
    // Gives isLocked its first real value. Until then it is false, which would let OnContinue
    // start a locked track.
    ShowLevel();
}

} // namespace TQ_SnowboardGame::UI
