// What the player chooses before connecting.

#include "customisation/lobby/MultiPlayerUIHandler.h"
#include "customisation/lobby/SnowboardMatchReferee.h"
#include "engine/core/Localization.h"
#include "engine/core/Text.h"
#include "engine/gui/GuiText.h"
#include "engine/gui/GuiToggle.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "ui/Utils.h"
#include "ui/popup/PopUpController.h"
#include "ui/text/Texts.h"

namespace TQ_SnowboardGame::UI {

namespace {

constexpr float kPlayerCountSeconds = 2.0f;
constexpr char kFriendNameKey[] = "mm_text_friend_name_title";
// The name field's hint in several languages, each refused as a name whatever language the game
// runs in. The comparison is exact, so it counts on upper case.
constexpr std::string_view kFriendNameHints[] = {"FRIEND NAME",      "NOM D'AMI",  "FREUND-NAME",
                                                 "NOMBRE DEL AMIGO", "NOME AMICO", "NOME DO AMIGO"};

void Flip(eConnectionMode& mode) {
    mode = mode == eConnectionMode::Public ? eConnectionMode::Private : eConnectionMode::Public;
}

// Steps of one wrap at both ends: with a count of 3, index -1 gives (-1 + 3) % 3 = 2 and index 3
// gives 0. Without the added count, -1 would stay -1. The count must not be 0.
int Wrapped(int index, int count) {
    return (index + count) % count;
}

} // namespace

bool MultiPlayerUIHandler::IsValidHostName(std::string_view name) {
    return Utils::ContainsOnlyASCIICharacter(name) && std::ranges::count(kFriendNameHints, name) == 0 &&
           name != Localization::Text(kFriendNameKey);
}

// Trimming and upper case apply to the last check alone, while the hints are compared with the
// name as given, so it should come in cleaned, as it does from OnConfirmSaveProfile.
bool MultiPlayerUIHandler::IsValidName(std::string_view name) {
    return IsValidHostName(name) && !name.empty() && Utils::IsValidPlayerName(ToUpper(Trim(name)));
}

bool MultiPlayerUIHandler::IsPublicGuest() const {
    return !IsHosting() && !IsPrivateMatch();
}

bool MultiPlayerUIHandler::IsPrivateMatch() const {
    const MultiplayerUIHandlerHelper& helper = CachedHelper();
    return (IsHosting() ? helper.HOST_CONNECTION_MODE : helper.GUEST_CONNECTION_MODE) == eConnectionMode::Private;
}

const SnowboardLevelDefinition& MultiPlayerUIHandler::Course() const {
    return *SnowboardGameDatabase::Instance()->GetLevelDefinition(m_currentTrack);
}

// A private guest whose index is 3 gets Freestyle, but the index itself stays 3, so Any is back
// once the guest turns public. An index out of range is set to 0 with a warning before it reaches
// kModes.
eSnowboardGameMode MultiPlayerUIHandler::CurrentGameMode() {
    if (m_gameModeIndex < 0 || m_gameModeIndex > kAnyModeIndex) {
        Log::Warning("INVALID GAME MODE INDEX!");
        m_gameModeIndex = 0;
    }
    if (m_gameModeIndex != kAnyModeIndex)
        return SnowboardMatchReferee::kModes[m_gameModeIndex];
    return IsPublicGuest() ? eSnowboardGameMode::Any : eSnowboardGameMode::Freestyle;
}

std::string MultiPlayerUIHandler::CurrentGameModeText() {
    switch (CurrentGameMode()) {
    case eSnowboardGameMode::BigAir: return Localization::Text("main_menu_btn_bigair");
    case eSnowboardGameMode::Halfpipe: return Localization::Text("main_menu_btn_halfpipe");
    case eSnowboardGameMode::Any: return Localization::Text("mm_allavailable_text");
    default: return Localization::Text("main_menu_btn_freestyle");
    }
}

void MultiPlayerUIHandler::OnHost() {
    PlaySoundById(UISound::CHANGE_SELECTION_SOUND);
    SyncSessionType(eMMState::host);
}

void MultiPlayerUIHandler::OnJoin() {
    PlaySoundById(UISound::CHANGE_SELECTION_SOUND);
    SyncSessionType(eMMState::join);
}

void MultiPlayerUIHandler::FlipHostPrivacy() {
    PlaySoundById(UISound::CHANGE_SELECTION_SOUND);
    Flip(CachedHelper().HOST_CONNECTION_MODE);
    SyncHostMode();
}

void MultiPlayerUIHandler::FlipGuestPrivacy() {
    PlaySoundById(UISound::CHANGE_SELECTION_SOUND);
    Flip(CachedHelper().GUEST_CONNECTION_MODE);
    SyncJoinMode();
    // With index 3 the mode depends on privacy, Any for public and Freestyle for private, so the
    // label has to be rewritten after the flip.
    SyncGameMode();
}

void MultiPlayerUIHandler::StepCourse(int step) {
    PlaySoundById(UISound::CHANGE_SELECTION_SOUND);
    // Courses are numbered within a mode, so the wrap uses that mode's count: from order 0, a step
    // of -1 among 5 courses gives (-1 + 5) % 5 = 4.
    const int count = SnowboardGameDatabase::Instance()->GetModeLevelCount(CurrentGameMode());
    SelectCourse(Wrapped(Course().order + step, count));
}

void MultiPlayerUIHandler::StepGameMode(int step) {
    PlaySoundById(UISound::CHANGE_SELECTION_SOUND);
    // A public guest goes round 0 to 3, Any included, and others round 0 to 2. A step right from 2
    // thus gives 3 to a public guest and 0 to a host.
    m_gameModeIndex = Wrapped(m_gameModeIndex + step, IsPublicGuest() ? kAnyModeIndex + 1 : kAnyModeIndex);
    SyncGameMode();
    // Remembers a choice of Any, so that SyncSessionType can bring it back after hosting, where it
    // is not offered.
    AllAvailableSelected = m_gameModeIndex == kAnyModeIndex;
    if (!AllAvailableSelected)
        SelectCourse(0);
}

void MultiPlayerUIHandler::SelectCourse(int order) {
    m_currentTrack = SnowboardGameDatabase::Instance()->GetOrderedLevelDefinition(order, CurrentGameMode())->id;
    SyncTrack();
}

void MultiPlayerUIHandler::OnHostName() {
    PlaySoundById(UISound::CLICK_SOUND);
    AskForFriendName();
}

void MultiPlayerUIHandler::AskForFriendName() {
    PopUpController::Require().TakeUserName(CachedHelper().HOST_NAME, this, "OnConfirmSaveProfile", "", false, false,
                                            kFriendNameKey, "mm_text_friend_name_desc", true);
}

// The name is cleaned and put in upper case before the test, so what is tested is what is stored.
// A refused name opens the popup again and leaves HOST_NAME as it was.
void MultiPlayerUIHandler::OnConfirmSaveProfile(const std::string& name) {
    const std::string cleaned = ToUpper(Utils::ValidateName(name));
    if (!IsValidName(cleaned)) {
        AskForFriendName();
        return;
    }
    CachedHelper().HOST_NAME = cleaned;
    Label(JoinPart("PRIVATE_MODE/UINameText")).SetText(cleaned);
}

void MultiPlayerUIHandler::OnInfo() {
    if (m_currentState == eMMState::none)
        Log::Error("INVALID CURRENT STATE none");
    else if (IsHosting())
        ShowInfo("mm_popup_info_hostmode_content", "mm_popup_info_hostmode_title");
    else if (IsPrivateMatch())
        ShowInfo("mm_popup_info_join_private_content", "mm_popup_info_join_private_title");
    else
        ShowInfo("mm_popup_info_join_public_content", "mm_popup_info_join_public_title");
}

void MultiPlayerUIHandler::SetConnectionType(eMMType type) {
    // Matches go through the server, and there is no other kind.
    if (type != eMMType::Online)
        return;
    Label(Part("UIConnectionPanel/UIConnectType")).SetKey("mm_online_text_label");
    SnowboardConst::MM_MODE = type;
    SyncSessionType(eMMState::join);
}

// m_currentState is set first, because IsHosting() and the checks built on it read the member. The
// mode label comes last, once the index has settled.
void MultiPlayerUIHandler::SyncSessionType(eMMState type) {
    m_currentState = type;
    SyncSessionToggles();
    if (IsHosting()) {
        // std::exchange sets the flag and returns its old value, so the tip comes up the first
        // time only. The join tip works the same way.
        if (!std::exchange(SnowboardPlayerProfile::Current()->_hasShownHostModeTip, true))
            ShowInfo("popup_mm_tips_info_text", "popup_tips_title");
        // Hosts cycle through 0 to 2, so a guest's index 3 becomes 0 here, ahead of SelectCourse,
        // which goes by the mode.
        if (m_gameModeIndex == kAnyModeIndex)
            m_gameModeIndex = 0;
        HostPart("AVAILABILITY").SetActive(SnowboardConst::MM_MODE == eMMType::Online);
        SelectCourse(0);
    } else {
        // Any returns only if it was the last choice: a host who stepped to another mode has
        // cleared the flag, and that mode carries over to the guest.
        if (AllAvailableSelected)
            m_gameModeIndex = kAnyModeIndex;
        SyncJoinMode();
    }
    SyncGameMode();
}

void MultiPlayerUIHandler::SyncSessionToggles() {
    Part("UIConnectionPanel/TOGGLE_HOST").GetComponent<GuiToggle>()->SetOn(IsHosting());
    Part("UIConnectionPanel/TOGGLE_JOIN").GetComponent<GuiToggle>()->SetOn(!IsHosting());
    Part("UIGameSettingsPanel/HOSTMODE").SetActive(IsHosting());
    Part("UIGameSettingsPanel/JOINMODE").SetActive(!IsHosting());
}

void MultiPlayerUIHandler::SyncJoinMode() {
    if (!std::exchange(SnowboardPlayerProfile::Current()->_hasShownJoinTip, true))
        ShowInfo("popup_mm_join_earntwiceexp_text", "popup_tips_title");

    const bool isPublic = !IsPrivateMatch();
    Label(JoinPart("ONLINE_JOIN/UIModeType")).SetKey(isPublic ? "mm_public" : "mm_private");
    for (const char* part : {"UIUserCount", "BTN_GAMEMODE_LEFT", "BTN_GAMEMODE_RIGHT", "ONLINE_JOIN/UIGameModeType",
                             "ONLINE_JOIN/UIGameMode"})
        JoinPart(part).SetActive(isPublic);
    JoinPart("PRIVATE_MODE").SetActive(!isPublic);
    if (isPublic)
        return;

    JoinPart("PRIVATE_MODE").Broadcast("SetNormal");
    // A reference, so the stored name itself is put in upper case, and emptied when it fails the
    // check. The hint is then shown in its place.
    std::string& name = CachedHelper().HOST_NAME;
    name = ToUpper(name);
    if (!Utils::IsValidPlayerName(name))
        name.clear();
    Label(JoinPart("PRIVATE_MODE/UINameText")).SetText(name.empty() ? Localization::Text(kFriendNameKey) : name);
}

void MultiPlayerUIHandler::SyncHostMode() {
    const bool isPrivate = CachedHelper().HOST_CONNECTION_MODE == eConnectionMode::Private;
    Label(HostPart("AVAILABILITY/AVAIL_TEXT")).SetKey(isPrivate ? "mm_host_private" : "mm_host_public");
}

void MultiPlayerUIHandler::SyncGameMode() {
    const std::string text = CurrentGameModeText();
    Label(HostPart("GAMEMODE_TEXT")).SetText(text);
    Label(JoinPart("ONLINE_JOIN/UIGameModeType")).SetText(text);
}

void MultiPlayerUIHandler::SyncTrack() {
    Label(HostPart("LOCATION_NAME_TEXT")).SetText(Course().MultiplayerName());
    m_isLocked = !Course().IsUnlocked(SnowboardPlayerProfile::Current());
    HostPart("LOCKPAD").SetActive(m_isLocked);
    // The pictures must be named after the track ids, since the one whose name matches is shown
    // and the others are hidden.
    for (SceneObject* picture : HostPart("LEVEL_LIST").Children())
        picture->SetActive(picture->Name() == m_currentTrack);
}

void MultiPlayerUIHandler::UpdatePlayerInfo() {
    // Booked before the early return below, so polling goes on every 2 s even while there is no
    // client to ask.
    CallAfter(kPlayerCountSeconds, "UpdatePlayerInfo");
    // A public guest with nobody to ask keeps what the label last said.
    const TQWorldInfo& world = *TQWorldInfo::Instance();
    if (IsPublicGuest() && !world.HasNetworkInterface())
        return;
    // Only a public guest gets a count; for others it is 0, which hides the label. A count of 1
    // takes the singular text.
    const int count = IsPublicGuest() ? world.MultiplayerInterface()->UserCount() : 0;
    GuiText& label = Label(JoinPart("UIUserCount"));
    label.Hide(count <= 0);
    label.SetText(TextWith(count == 1 ? "mm_player_online_single" : "mm_player_online", count));
}

} // namespace TQ_SnowboardGame::UI
