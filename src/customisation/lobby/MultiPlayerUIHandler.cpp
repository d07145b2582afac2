// Setting the screen up, and moving about in it.

#include "customisation/lobby/MultiPlayerUIHandler.h"

#include "customisation/lobby/MatchServer.h"
#include "engine/core/Localization.h"
#include "engine/gui/GuiText.h"
#include "engine/gui/GuiToggle.h"
#include "engine/scene/Tween.h"
#include "framework/quality/TQQualitySettings.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/menus/SnowboardMenuHelper.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "riding/input/TQInput_Old.h"
#include "ui/Services.h"
#include "ui/Utils.h"
#include "ui/popup/PopUpController.h"
#include "ui/sound/UISoundController.h"

namespace TQ_SnowboardGame::UI {

using LegacyInput::TQInput_Old;

namespace {

constexpr float kLoadingDelaySeconds = 0.3f;
constexpr float kFirstHighlightSeconds = 0.3f;
constexpr Vector3 kSmallButtonScale{2.0f, 2.0f, 1.0f}; ///< of the touch area

// Only x moves: the panel starts at fromX with the y and z of its resting place, so the tween runs
// level.
void SlideTo(SceneObject& panel, float fromX, Vector3 rest, float seconds) {
    panel.GetTransform().SetLocalPosition({fromX, rest.y, rest.z});
    Tween{.seconds = seconds}.MoveLocal(panel, rest);
}

} // namespace

// These strings are what the buttons, CallAfter and CancelCalls in this class go by, so a name
// changed here must be changed there too, for example "MultiplayerSlideIn" in OnBegin.
void MultiPlayerUIHandler::Describe(TypeBuilder<MultiPlayerUIHandler>& type) {
    using Self = MultiPlayerUIHandler;
    type.Name("TQ_SnowboardGame.UI.MultiPlayerUIHandler").Base<UIController>();
    type.Field("xOffSet", &Self::xOffSet);
    type.Field("simulationTime", &Self::simulationTime);
    type.Method("OnHost", &Self::OnHost);
    type.Method("OnJoin", &Self::OnJoin);
    type.Method("OnCourseLeft", &Self::OnCourseLeft);
    type.Method("OnCourseRight", &Self::OnCourseRight);
    type.Method("OnGameModeLeft", &Self::OnGameModeLeft);
    type.Method("OnGameModeRight", &Self::OnGameModeRight);
    // Privacy has two values, so previous and next both come down to the same flip.
    type.Method("OnPrevHostConnectMode", &Self::FlipHostPrivacy);
    type.Method("OnNextHostConnectMode", &Self::FlipHostPrivacy);
    type.Method("OnPrevConnectMode", &Self::FlipGuestPrivacy);
    type.Method("OnNextConnectMode", &Self::FlipGuestPrivacy);
    type.Method("OnHostName", &Self::OnHostName);
    type.Method("OnConfirmSaveProfile", &Self::OnConfirmSaveProfile);
    type.Method("OnInfo", &Self::OnInfo);
    type.Method("OnContinue", &Self::OnContinue);
    type.Method("OnBack", &Self::OnBack);
    type.Method("MultiplayerSlideIn", &Self::MultiplayerSlideIn);
    type.Method("UpdatePlayerInfo", &Self::UpdatePlayerInfo);
    type.Method("StartDelayedConnect", &Self::StartDelayedConnect);
    type.Method("OnPopupTextUpdate", &Self::OnPopupTextUpdate);
    type.Method("TryAgainPopup", &Self::TryAgainPopup);
    type.Method("InitiateDelayedConnection", &Self::InitiateDelayedConnection);
    type.Method("ForceClose", &Self::ForceClose);
}

// A reference into the record that SnowboardMenuHelper holds, not a copy: writes through it, such
// as the privacy flips, are seen by the next reader.
MultiplayerUIHandlerHelper& MultiPlayerUIHandler::CachedHelper() {
    return SnowboardMenuHelper::Instance()->multiplayerUIHandlerHelper;
}

// Both roles start out public, and the old network client goes before OnBegin installs a new one.
void MultiPlayerUIHandler::OnCreate() {
    SnowboardConst::GAME_STATE = GameState::UI;
    prefabName = "MM_";
    loadingDelay = kLoadingDelaySeconds;
    CachedHelper().HOST_CONNECTION_MODE = eConnectionMode::Public;
    CachedHelper().GUEST_CONNECTION_MODE = eConnectionMode::Public;
    TQWorldInfo::Instance()->ClearNetworkInterface();
    ForgetMatch();
}

void MultiPlayerUIHandler::OnBegin() {
    UIController::OnBegin();
    MatchServer::InstallClient();
    TakeNewlyUnlockedTrack();
    ConfigButtons();
    ConfigNavigation();
    if (UISoundController* sound = UISoundController::GetInstance())
        sound->PlayUIMusic();

    // Course() looks this id up and dereferences the result, so the picker gets a real one, the
    // first freestyle course, before any choice is made.
    m_currentTrack = SnowboardGameDatabase::Instance()->GetOrderedLevelDefinition(0, eSnowboardGameMode::Freestyle)->id;
    SetConnectionType(CachedHelper().LAST_CONNECTION_TYPE);
    // SetConnectionType does not write the host's privacy label, so it is filled in here, before
    // the player first turns to hosting.
    SyncHostMode();
    // The first call starts the polling, since UpdatePlayerInfo books its own next run.
    UpdatePlayerInfo();

    // The resting places must be read before MultiplayerSlideIn, which pushes the panels aside and
    // brings them back to these positions. Read afterwards, they would be the places off to the
    // side, and the panels would stay there.
    m_connectGOdefaultPos = Part("UIConnectionPanel").GetTransform().LocalPosition();
    m_settingsPanelGOdefaultPos = Part("UIGameSettingsPanel").GetTransform().LocalPosition();
    const std::string& cameFrom = SnowboardMenuHelper::Instance()->KEY_PREV_SCENE;
    // From these two scenes the slide waits 0.3 s, from elsewhere it starts at once.
    if (cameFrom == SnowboardConst::CHARA_MOD || cameFrom == SnowboardConst::SESSION_RESULT)
        CallAfter(loadingDelay, "MultiplayerSlideIn");
    else
        MultiplayerSlideIn();

    // A tip may be showing, and the highlight then comes when it closes.
    if (TQInput_Old::AnyActiveController())
        CallAfter(kFirstHighlightSeconds, [this] { OnGamePadOpen(); });
    TQQualitySettings::ResetQualityBias();
    if (Services::HasOverscan()) {
        AdaptTitleForTV();
        AdaptBottomBarForTV();
    }
}

// The event subscriptions made here are matched one for one in OnDisableImpl; an event added to
// one list has to be added to the other.
void MultiPlayerUIHandler::OnEnableImpl() {
    using Self = MultiPlayerUIHandler;
    BindStandardInput("OnBack");
    if (TQInput_Old* input = TQInput_Old::Instance()) {
        // OnDisableImpl does not take off the navigate binding, so one from an earlier enable is
        // removed before the new one is made.
        input->UnbindNavigateEvent(this);
        input->BindNavigateEvent(this, &Self::OnChangeNavigation);
        input->BindUpdateEvent(this, [this] { OnXperiaUpdate(); });
    }
    TQMultiplayerInterface::mmReadyToLoadEvent.Subscribe(this, &Self::OnMMReadyToLoad);
    TQMultiplayerInterface::EventNetworkConnected.Subscribe(this, &Self::onConnected);
    TQMultiplayerInterface::EventNetworkDisconnected.Subscribe(this, &Self::onDisconnected);
    TQMultiplayerInterface::EventLoadingMultiplayerLevel.Subscribe(this, &Self::onLevelLoad);
    TQMultiplayerInterface::EventHostRefused.Subscribe(this, &Self::onHostRefused);
}

// The events are static members of TQMultiplayerInterface and do not end with this screen, so each
// must let go of `this` here, or it would go on calling a disabled screen.
void MultiPlayerUIHandler::OnDisableImpl() {
    if (!TQWorldInfo::ApplicationQuitting())
        TQInput_Old::Instance()->UnbindUpdateEvent(this);
    TQMultiplayerInterface::mmReadyToLoadEvent.Unsubscribe(this);
    TQMultiplayerInterface::EventNetworkConnected.Unsubscribe(this);
    TQMultiplayerInterface::EventNetworkDisconnected.Unsubscribe(this);
    TQMultiplayerInterface::EventLoadingMultiplayerLevel.Unsubscribe(this);
    TQMultiplayerInterface::EventHostRefused.Unsubscribe(this);
}

SceneObject& MultiPlayerUIHandler::Part(std::string_view path) const {
    SceneObject* part = prefabGO->Find(path);
    if (!part)
        throw ContentError(fmt::format("the template of the lobby has no \"{}\"", path));
    return *part;
}

// Host and guest controls are kept apart by path: "AVAILABILITY" becomes
// "UIGameSettingsPanel/HOSTMODE/AVAILABILITY". A missing part throws, as in Part().
SceneObject& MultiPlayerUIHandler::HostPart(std::string_view path) const {
    return Part(fmt::format("UIGameSettingsPanel/HOSTMODE/{}", path));
}

SceneObject& MultiPlayerUIHandler::JoinPart(std::string_view path) const {
    return Part(fmt::format("UIGameSettingsPanel/JOINMODE/{}", path));
}

GuiText& MultiPlayerUIHandler::Label(SceneObject& part) {
    return *part.GetComponent<GuiText>();
}

void MultiPlayerUIHandler::ShowInfo(std::string_view textKey, std::string_view titleKey) {
    PopUpController::Require().ShowLargeInfoPopup(Localization::Text(textKey), Localization::Text(titleKey));
}

// The newly unlocked track becomes the profile's current one if the database knows its id. An
// unknown id leaves the profile alone, while the flag is cleared either way.
void MultiPlayerUIHandler::TakeNewlyUnlockedTrack() {
    TrackSelectionHandlerHelper& record = SnowboardMenuHelper::Instance()->trackSelectionHandlerHelper;
    record.SESSION_HAS_NEW_TRACK = false;
    if (const auto* track = SnowboardGameDatabase::Instance()->GetLevelDefinition(record.NEW_UNLOCKED_TRACK()))
        SnowboardPlayerProfile::Current()->SetCurrentTrack(track->id);
}

void MultiPlayerUIHandler::ConfigButtons() {
    const auto bind = [this](std::string_view name, const char* method, Vector3 touchScale = kOne) {
        Utils::QuickButtonSetup(prefabGO, name, this, method, touchScale);
    };
    bind("BTN_BACK", "OnBack", SnowboardConst::BACK_CONTINUE_BUTTON_SCALE);
    bind("BTN_CONTINUE", "OnContinue", SnowboardConst::BACK_CONTINUE_BUTTON_SCALE);
    bind("INFO_BTN", "OnInfo", kSmallButtonScale);

    bind("BTN_LEFT_ARROW", "OnCourseLeft", kSmallButtonScale);
    bind("BTN_RIGHT_ARROW", "OnCourseRight", kSmallButtonScale);
    bind("BTN_GAMEMODE_ARROW_LEFT", "OnGameModeLeft", kSmallButtonScale);
    bind("BTN_GAMEMODE_ARROW_RIGHT", "OnGameModeRight", kSmallButtonScale);
    // A press on the tab does the same as its arrows, since all three end in FlipHostPrivacy. The
    // BTN_MODE set below does this for the guest.
    bind("BTN_AVAIL_LEFT", "OnPrevHostConnectMode");
    bind("BTN_AVAIL_RIGHT", "OnNextHostConnectMode");
    bind("BTN_AVAIL_TAB", "OnNextHostConnectMode");

    bind("BTN_MODE_LEFT", "OnPrevConnectMode");
    bind("BTN_MODE_RIGHT", "OnNextConnectMode");
    bind("BTN_MODE_TAB", "OnNextConnectMode");
    bind("BTN_GAMEMODE_LEFT", "OnGameModeLeft");
    bind("BTN_GAMEMODE_RIGHT", "OnGameModeRight");
    JoinPart("PRIVATE_MODE/BTN_NAME").GetComponent<GuiControl>()->Bind(this, "OnHostName");

    // Bound for touch and, through CallBack(), for the pad as well: OnChangeNavigation runs the
    // same callback when the highlight reaches a toggle.
    Part("UIConnectionPanel/TOGGLE_HOST").GetComponent<GuiControl>()->Bind(this, "OnHost");
    Part("UIConnectionPanel/TOGGLE_JOIN").GetComponent<GuiControl>()->Bind(this, "OnJoin");
}

// Host and guest controls share the lists, though SyncSessionToggles shows one of the two panels
// at a time, so a list gives its parts in order of preference for each situation. Up from `go`
// names BTN_NAME for a private guest, hostPrivacyRight for a host and joinModeRight for a public
// guest, with the join toggle as the last resort.
void MultiPlayerUIHandler::ConfigNavigation() {
    SceneObject* go = &Part("BUTTONS/BTN_CONTINUE");
    SceneObject* back = &Part("BUTTONS/BTN_BACK");
    SceneObject* host = &Part("UIConnectionPanel/TOGGLE_HOST");
    SceneObject* join = &Part("UIConnectionPanel/TOGGLE_JOIN");
    SceneObject* info = &Part("UIGameSettingsPanel/INFO_BTN");

    SceneObject* courseLeft = &HostPart("BTN_LEFT_ARROW");
    SceneObject* courseRight = &HostPart("BTN_RIGHT_ARROW");
    SceneObject* hostModeLeft = &HostPart("BTN_GAMEMODE_ARROW_LEFT");
    SceneObject* hostModeRight = &HostPart("BTN_GAMEMODE_ARROW_RIGHT");
    SceneObject* hostPrivacyLeft = &HostPart("AVAILABILITY/BTN_AVAIL_LEFT");
    SceneObject* hostPrivacyRight = &HostPart("AVAILABILITY/BTN_AVAIL_RIGHT");

    SceneObject* joinPrivacyLeft = &JoinPart("BTN_MODE_LEFT");
    SceneObject* joinPrivacyRight = &JoinPart("BTN_MODE_RIGHT");
    SceneObject* joinModeLeft = &JoinPart("BTN_GAMEMODE_LEFT");
    SceneObject* joinModeRight = &JoinPart("BTN_GAMEMODE_RIGHT");
    SceneObject* name = &JoinPart("PRIVATE_MODE/BTN_NAME");

    // Each with its neighbours to the left, to the right, above and below.
    AddNavButton(go, {back}, {}, {name, hostPrivacyRight, joinModeRight, hostModeRight, join}, {});
    AddNavButton(back, {}, {go}, {join}, {});
    AddNavButton(host, {}, {courseLeft}, {}, {join});
    AddNavButton(join, {}, {joinModeLeft, name, go}, {host}, {back});
    AddNavButton(info, {}, {}, {}, {courseRight, joinPrivacyRight});

    AddNavButton(courseLeft, {host}, {courseRight}, {}, {hostModeLeft});
    AddNavButton(courseRight, {courseLeft}, {}, {info}, {hostModeRight});
    AddNavButton(hostModeLeft, {host}, {hostModeRight}, {courseLeft}, {hostPrivacyLeft, go});
    AddNavButton(hostModeRight, {hostModeLeft}, {}, {courseRight}, {hostPrivacyRight, go});
    AddNavButton(hostPrivacyLeft, {host}, {hostPrivacyRight}, {hostModeLeft}, {go});
    AddNavButton(hostPrivacyRight, {hostPrivacyLeft}, {}, {hostModeRight, info}, {go});

    AddNavButton(joinModeLeft, {join}, {joinModeRight}, {joinPrivacyLeft}, {name, go});
    AddNavButton(joinModeRight, {joinModeLeft}, {}, {joinPrivacyRight}, {name, go});
    AddNavButton(joinPrivacyLeft, {join}, {joinPrivacyRight}, {}, {name, joinModeLeft, go});
    AddNavButton(joinPrivacyRight, {joinPrivacyLeft}, {}, {info}, {name, joinModeRight, go});
    AddNavButton(name, {join}, {}, {joinPrivacyLeft}, {go});
}

// The panels come in from opposite sides: with xOffSet at 20 they start at x = -20 and x = 20 and
// reach their stored places after 0.35 s.
void MultiPlayerUIHandler::MultiplayerSlideIn() {
    SlideTo(Part("UIConnectionPanel"), -xOffSet, m_connectGOdefaultPos, simulationTime);
    SlideTo(Part("UIGameSettingsPanel"), xOffSet, m_settingsPanelGOdefaultPos, simulationTime);
}

// Reaching a toggle with the pad chooses it at once, without a press: down from TOGGLE_HOST lands
// on TOGGLE_JOIN and runs OnJoin. When a move leaves currentNav as it was, the comparison with
// `before` keeps the callback, and its sound, from running again.
void MultiPlayerUIHandler::OnChangeNavigation(eInputNavigation direction, eInputEvent& evt) {
    const NavEntry before = currentNav;
    MoveHighlight(direction, evt);
    if (currentNav && currentNav != before && currentNav->owner->GetComponent<GuiToggle>())
        Call(currentNav->CallBack());
}

void MultiPlayerUIHandler::SetUIControlState(SceneObject* target, bool active) {
    // A toggle's own state says which session type is chosen, so it shows the highlight as a button does.
    if (auto* toggle = target->GetComponent<GuiToggle>())
        toggle->SetState(active ? GuiControlState::Over : GuiControlState::Normal);
    else
        UIController::SetUIControlState(target, active);
}

void MultiPlayerUIHandler::UpdateProfileExpInfo(int exp) {
    UIController::UpdateProfileExpInfo(exp);
    ShowExpPopup(exp);
}

void MultiPlayerUIHandler::OnBack() {
    PlaySoundById(UISound::BACK_SOUND);
    // A connection still waiting to start must not begin once the player has left.
    CancelCalls("StartDelayedConnect");
    SwitchTo(SnowboardConst::CHARA_MOD);
    // ForgetMatch is static and uses nothing of this object, so it can come after the switch.
    ForgetMatch();
}

} // namespace TQ_SnowboardGame::UI
