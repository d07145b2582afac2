/*
 * Runs the leaderboard screen from opening to leaving. OnBegin takes the list of boards, picks the
 * one to open with and calls SyncLB, which fills the page. Later a swipe or an arrow goes through
 * TurnPage, and a tab through ChooseKind; when the board or the kind changes, both come to
 * ShowBoard, which drops the pending request and fills the page anew. The page number is kept in
 * currentIndex and in the menu helper's LastIndex, so that a later visit can reopen the same
 * board. m_boards must be filled before Board() is called.
 */
#include "frontend/leaderboards/LeaderBoardHandler.h"

#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiToggle.h"
#include "engine/input/Input.h"
#include "framework/overscan/TQOverscanHelper.h"
#include "framework/session/SnowboardCheat.h"
#include "framework/session/TQGameResults.h"
#include "framework/session/TQWorldInfo.h"
#include "frontend/ScreenSupport.h"
#include "frontend/leaderboards/ServiceBoards.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/menus/SnowboardMenuHelper.h"
#include "gamedata/profile/SnowboardLocalLeaderboard.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "platform/games/TQGameNetwork.h"
#include "riding/input/TQInput_Old.h"
#include "ui/Services.h"
#include "ui/Utils.h"

namespace TQ_SnowboardGame::UI {

namespace {

constexpr std::string_view kFakeRowsCheat = "PopulateFakeLeaderboards";

LeaderBoardHandlerHelper& Helper() {
    return SnowboardMenuHelper::Instance()->leaderBoardHandlerHelper;
}

// The touch is scaled from the real screen to the base screen, so one rectangle serves every
// resolution. On a screen twice the base size in both directions, a touch at (400, 200) is tested
// as (200, 100) and lies inside.
bool IsInSwipeArea(Vector2 screenPosition) {
    constexpr Vector2 kBaseScreen{SnowboardConst::BASE_WIDTH, SnowboardConst::BASE_HEIGHT};
    constexpr Rect kSwipeArea{32.0f, 44.0f, 413.0f, 233.0f}; // on that screen
    return kSwipeArea.Contains(screenPosition * kBaseScreen / Screen::Size());
}

} // namespace

// ConfigButtons, ConfigNavigation and OnEnableImpl refer to these methods by the strings given
// here, so a name has to be changed in both places.
void LeaderBoardHandler::Describe(TypeBuilder<LeaderBoardHandler>& type) {
    type.Name("TQ_SnowboardGame.UI.LeaderBoardHandler").Base<UIController>();
    type.Method("OnBack", &LeaderBoardHandler::OnBack);
    type.Method("OnContinue", &LeaderBoardHandler::OnContinue);
    type.Method("OnPrevStage", &LeaderBoardHandler::OnPrevStage);
    type.Method("OnNextStage", &LeaderBoardHandler::OnNextStage);
    type.Method("OnGameCenter", &LeaderBoardHandler::OnGameCenter);
    type.Method("OnOnline", &LeaderBoardHandler::OnOnline);
    type.Method("OnLocal", &LeaderBoardHandler::OnLocal);
}

void LeaderBoardHandler::OnCreate() {
    SnowboardConst::GAME_STATE = GameState::UI;
    prefabName = "LEADER_BOARD_";
}

void LeaderBoardHandler::OnBegin() {
    constexpr float kHighlightDelay = 0.3f;

    UIController::OnBegin();
    m_boards = Leaderboard::All();
    // FirstIndex searches m_boards, so the list comes first. It may also return the old LastIndex,
    // which is overwritten only after the call.
    currentIndex = Helper().LastIndex = FirstIndex();
    ConfigButtons();
    ConfigNavigation();
    const bool prefersOnline = SnowboardPlayerProfile::Current()->leaderboardState == ToggleValue::ON;
    // SyncLB is called directly, not through ChooseKind, so opening the screen plays no tab sound.
    SyncLB(prefersOnline ? LBState::Online : LBState::Local);
    DropIn(Part("LB_INFO"));
    DropIn(Part("SCORES"));
    CallAfter(kHighlightDelay, [this] { RestoreHighlight(); });
    if (Services::HasOverscan())
        AdaptForTV();
    ShowBannerOverTitle();
}

void LeaderBoardHandler::OnEnableImpl() {
    // Ahead of the standard handler, which then finds the event consumed.
    LegacyInput::TQInput_Old::Instance()->BindNavigateEvent(this, &LeaderBoardHandler::OnChangeNavigation);
    BindStandardInput("OnBack");
    // The cheat captures this screen, so OnDisableImpl has to remove it.
    SnowboardCheat::AddCheat(kFakeRowsCheat,
                             [this] { PopulateLB(SnowboardLocalLeaderboard::GetFakeScore(Board().Id())); });
}

// The cheat and the pending request can both call back into this screen, so both are cut off when
// it is disabled.
void LeaderBoardHandler::OnDisableImpl() {
    SnowboardCheat::RemoveCheat(kFakeRowsCheat);
    DropRequest();
}

SceneObject* LeaderBoardHandler::Part(std::string_view name) const {
    return &RequirePart(prefabGO, name);
}

// Picks the page to open with, by the scene the player came from. The main menu gives the career
// board, at 0, and scenes other than the session result and the level selection give the page last
// shown. Those two give the board of the track just played or chosen: if the current track is the
// third entry of m_boards, the result is 2.
int LeaderBoardHandler::FirstIndex() const {
    const std::string& from = SnowboardMenuHelper::Instance()->KEY_PREV_SCENE;
    if (from == SnowboardConst::MAIN_MENU)
        return 0;
    if (from != SnowboardConst::SESSION_RESULT && from != SnowboardConst::LEVEL_SELECTION)
        return Helper().LastIndex;

    // There may be no previous results, so the pointer is tested before it is read. Only a
    // multiplayer session takes the track from them; otherwise the profile's current track counts.
    const TQGameResults* results = TQWorldInfo::Instance()->previousGameResults.get();
    const bool isAfterMatch = from == SnowboardConst::SESSION_RESULT && results && results->isMultiplayerGame;
    const std::string_view track =
        isAfterMatch ? results->levelID : SnowboardPlayerProfile::Current()->GetCurrentTrack();
    const auto board = std::ranges::find(m_boards, track, &Leaderboard::Id);
    // A quick-play track has no board.
    return board != m_boards.end() ? static_cast<int>(board - m_boards.begin()) : 0;
}

void LeaderBoardHandler::ConfigButtons() {
    constexpr Vector3 kArrowScale{2.5f, 2.0f, 1.0f};
    Utils::QuickButtonSetup(prefabGO, "BTN_BACK", this, "OnBack", SnowboardConst::BACK_CONTINUE_BUTTON_SCALE);
    Utils::QuickButtonSetup(prefabGO, "BTN_CONTINUE", this, "OnContinue", SnowboardConst::BACK_CONTINUE_BUTTON_SCALE);
    Utils::QuickButtonSetup(prefabGO, "BTN_LEFT_ARROW", this, "OnPrevStage", kArrowScale);
    Utils::QuickButtonSetup(prefabGO, "BTN_RIGHT_ARROW", this, "OnNextStage", kArrowScale);
    Utils::QuickButtonSetup(prefabGO, "BTN_GAME_CENTER", this, "OnGameCenter");
    Part("TOGGLE_ONLINE")->GetComponent<GuiToggle>()->clicked.Subscribe(this, &LeaderBoardHandler::OnOnline);
    Part("TOGGLE_LOCAL")->GetComponent<GuiToggle>()->clicked.Subscribe(this, &LeaderBoardHandler::OnLocal);
    // The two buttons below are shown only under a condition: the first by a flag in the menu
    // helper, the second where the games service can be used.
    Part("BTN_CONTINUE")->SetActive(Helper().LeaderboardHasContinueBtn);
    Part("BTN_GAME_CENTER")->SetActive(ServiceBoards::AreAvailable());
}

void LeaderBoardHandler::AdaptForTV() {
    using Support::TQOverscanHelper;
    const TQOverscanHelper::Objects corner = {Part("TOGGLE_LOCAL"), Part("TOGGLE_ONLINE"), Part("BTN_GAME_CENTER")};
    TQOverscanHelper::MoveRendererGroupInsideOverscan(Gui::GetCamera(), corner, corner, Support::eOverscanAxis::XY);
    AdaptTitleForTV();
    AdaptBottomBarForTV();
}

void LeaderBoardHandler::Tick() {
    // This test must come first, since front() on an empty list is undefined.
    if (Input::Touches().empty() || !CanTakePadInput())
        return;
    const Touch& touch = Input::Touches().front();
    // Only the first touch counts, and only in the frame in which it ends. A movement to the right
    // gives the previous board, one to the left the next.
    const bool isSwipe = touch.phase == TouchPhase::Ended && std::abs(touch.delta.x) > SnowboardConst::LONG_SWIPE_DX;
    if (isSwipe && IsInSwipeArea(touch.position))
        TurnPage(touch.delta.x > 0.0f ? -1 : 1);
}

void LeaderBoardHandler::TurnPage(int by) {
    PlaySoundById(UISound::CLICK_SOUND);
    const int count = static_cast<int>(m_boards.size());
    // Adding count first keeps the left side of % from going negative, as C++ would then give a
    // negative index. With 10 boards, one step back from 0 is (0 + 10 - 1) % 10 = 9, and one step
    // on from 9 is 20 % 10 = 0. Count is never zero, because Leaderboard::All always gives the
    // career and best-combo boards.
    currentIndex = Helper().LastIndex = (currentIndex + count + by) % count;
    Log::Info("OnPrevStage: {}", currentIndex);
    ShowBoard();
}

// Choosing the tab already in use plays the sound but leaves the page alone, so no second request
// is sent.
void LeaderBoardHandler::ChooseKind(LBState state) {
    PlaySoundById(UISound::CHANGE_SELECTION_SOUND);
    if (state != currentState)
        SyncLB(state);
}

void LeaderBoardHandler::OnGameCenter() {
    Log::Info("currentIndex: {} {}", currentIndex, Board().Id());
    Services::GameNetwork()->ShowLeaderboard(Board().GetGCIds());
}

void LeaderBoardHandler::OnBack() {
    // The request is dropped before the scene changes, so that its reply is not delivered to a
    // screen being left.
    DropRequest();
    PlaySoundById(UISound::BACK_SOUND);
    // If the congratulations scene opened this screen, Back goes to the scene that came before it,
    // not to the congratulations again. With no opener recorded, it goes to the main menu.
    const std::string& opener = Helper().KEY_LEADERBOARD_LOADER;
    if (opener == SnowboardConst::CONGRATS)
        SwitchTo(SnowboardMenuHelper::Instance()->congratsHandlerHelper.PREV_SCENE);
    else
        SwitchTo(opener.empty() ? SnowboardConst::MAIN_MENU : opener);
}

void LeaderBoardHandler::OnContinue() {
    PlaySoundById(UISound::CONTINUE_SOUND);
    if (SnowboardMenuHelper::Instance()->KEY_PREV_SCENE != SnowboardConst::CONGRATS)
        SwitchTo(SnowboardConst::LEVEL_SELECTION);
}

void LeaderBoardHandler::UpdateProfileExpInfo(int exp) {
    UIController::UpdateProfileExpInfo(exp);
    ShowExpPopup(exp);
}

} // namespace TQ_SnowboardGame::UI
