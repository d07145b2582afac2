/*
 * Fills the page for the current board and the current kind of scores. SyncLB sets the kind and
 * calls ShowBoard, which clears the page and then either shows the device's rows at once or asks
 * the web service for them. In the second case a loading notice stands there until Callback gets
 * the reply. Rows from both sources go through PopulateLB, and m_lastJob holds the request whose
 * reply may still change the page.
 */
#include "engine/core/Localization.h"
#include "frontend/ScreenSupport.h"
#include "frontend/leaderboards/LeaderBoardHandler.h"
#include "frontend/leaderboards/OnlineLeaderboard.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "platform/TQApplication.h"
#include "ui/popup/PopUpController.h"
#include "ui/text/EN_LANG.h"

namespace TQ_SnowboardGame::UI {

using Localization::Text;

namespace {

constexpr std::string_view kUnreachable = "leaderboards_unreachable";

/// The career board has no rider column, and its scores take the room.
void FillRow(SceneObject* row, std::size_t place, const RecordTemplate& record, bool isCareer) {
    // SyncWithIndex has switched the rows off, so each one filled must be switched on again.
    row->SetActive(true);
    SetPartText(row, "1_PLACE", std::to_string(place));
    SetPartText(row, "2_NAME", record.name);
    // Only one of the two score labels is filled, and the loops below show that one and hide the
    // other.
    SetPartText(row, isCareer ? "3_HIGH_SCORE" : "3_HIGH_SCORE_SHIFT", Localization::Grouped(record.score));
    SetPartText(row, "4_DATE", record.date);
    // The rider's name arrives as a localisation key. A key with no text leaves the column blank.
    SetPartText(row, "5_CHAR_NAME", Localization::Has(record.char_name) ? Text(record.char_name) : "");
    for (const char* name : {"3_HIGH_SCORE", "PTS_TEXT"})
        RequirePart(row, name).SetActive(isCareer);
    for (const char* name : {"3_HIGH_SCORE_SHIFT", "PTS_TEXT_SHIFT", "5_CHAR_NAME"})
        RequirePart(row, name).SetActive(!isCareer);
}

} // namespace

// The title keeps its place for both kinds of board: it is centred in its card, over the line that names the kind,
// and a shift would set it off-centre.
void LeaderBoardHandler::SyncLB(LBState state) {
    // Set before the calls below, since SyncTabs and ShowBoard both read it.
    currentState = state;
    const bool isOnline = state == LBState::Online;
    Part("TEXT_RANK")->SetActive(isOnline);
    Part("RANK_TITLE_TEXT")->SetActive(isOnline);
    SetPartText(prefabGO, "TYPE_TITLE_TEXT", Text(isOnline ? "leaderboards_type_online" : "leaderboards_type_local"));
    SyncTabs();
    ShowBoard();
}

void LeaderBoardHandler::ShowBoard() {
    // Comes first, so that a late reply for the board just left cannot fill this one. It also
    // leaves m_lastJob null, which PullServerData relies on.
    DropRequest();
    SyncWithIndex();
    if (currentState == LBState::Online)
        PullServerData();
    else
        PopulateLB(Board().LocalRows());
}

void LeaderBoardHandler::SyncWithIndex() {
    SetPartText(prefabGO, "TEXT_LEVEL_TITLE", Board().GetTitle());
    SetPartText(prefabGO, "TEXT_PAGE", fmt::format("{} / {}", currentIndex + 1, m_boards.size()));
    Part("CAREER_EMBLEM")->SetActive(Board().IsCareer());
    // A board that is neither the career nor a track's is the best combo.
    Part("COMBO_EMBLEM")->SetActive(!Board().IsCareer() && !Board().Track());
    Part("TRACK_PICTURE")->SetActive(Board().Track() != nullptr);
    if (Board().Track())
        SetPartPicture(prefabGO, "TRACK_PICTURE", *Board().Track());

    // All rows go off here, so a shorter list, a notice or a failed request does not leave rows of
    // the previous board on show.
    for (SceneObject* row : Part("TOP_LIST")->Children())
        row->SetActive(false);
    Part("TEXT_HIGH_SCORES")->SetActive(Board().IsCareer());
    Part("TEXT_HIGH_SCORES_SHIFT")->SetActive(!Board().IsCareer());
    Part("TEXT_CHAR_NAME")->SetActive(!Board().IsCareer());
}

void LeaderBoardHandler::PullServerData() {
    // Stands until a good reply brings the player's rank.
    SetPartText(prefabGO, "TEXT_RANK", "0");
    if (TQPlugin::TQApplication::IsOnline())
        m_lastJob = OnlineLeaderboard::Send(Board().Request(SnowboardPlayerProfile::Current()->playerName),
                                            {this, &LeaderBoardHandler::Callback});
    else
        PopUpController::Require().ShowSmallInfoPopup(Text(EN_LANG::IN_APP_ERROR), Text(EN_LANG::WARNING_TEXT));
    // m_lastJob is null here if the device is offline or if Send had nothing to send with. Both
    // cases show the same notice.
    ShowNotice(m_lastJob ? "leaderboards_loading" : kUnreachable);
}

void LeaderBoardHandler::DropRequest() {
    // The member is emptied before the callback is removed, so a second call finds nothing to do.
    if (const std::shared_ptr<ServerJob> job = std::exchange(m_lastJob, nullptr))
        job->RemoveCallBack();
}

void LeaderBoardHandler::Callback(const sServerResponse& serverResp) {
    Log::Info("Response time: {}", serverResp.m_responseTime);
    const HttpResponse& response = serverResp.m_requestedWWW;
    std::optional<OnlineLeaderboard::Reply> reply;
    if (response.text.empty())
        Log::Info("ERROR:\n------------------\n{}", response.error);
    else
        reply = OnlineLeaderboard::ReadReply(response.text);

    // An empty response and one that ReadReply rejects are treated alike: the rows stay hidden and
    // the rank stays at "0".
    if (!reply) {
        ShowNotice(kUnreachable);
        return;
    }
    PopulateLB(reply->rows);
    SetPartText(prefabGO, "TEXT_RANK", reply->rank);
    Log::Info("userRank->{}", reply->rank);
}

void LeaderBoardHandler::PopulateLB(const std::vector<RecordTemplate>& rows) {
    const auto& lines = Part("TOP_LIST")->Children();
    // Takes no more rows than the list has lines: 12 rows on 10 lines fill places 1 to 10, and the
    // last two are left out.
    const std::size_t count = std::min(rows.size(), lines.size());
    Log::Info("Length 0-> {}", count);
    for (std::size_t index = 0; index < count; ++index)
        FillRow(lines[index], index + 1, rows[index], Board().IsCareer());
    // With rows present, the empty key also takes away the loading notice.
    ShowNotice(rows.empty() ? "leaderboards_empty" : "");
}

void LeaderBoardHandler::ShowNotice(std::string_view key) {
    Part("NOTICE")->SetActive(!key.empty());
    if (!key.empty())
        SetPartText(prefabGO, "TEXT_NOTICE", Text(key));
}

} // namespace TQ_SnowboardGame::UI
