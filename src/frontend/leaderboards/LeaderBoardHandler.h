#pragma once

#include "frontend/leaderboards/Leaderboard.h"
#include "platform/web/ServerJob.h"
#include "ui/screens/UIController.h"

namespace TQ_SnowboardGame::UI {

/// The game's own leaderboards, one to a page, with the scores of this device or those of the web service.
class LeaderBoardHandler : public UIController {
public:
    enum class LBState { Online, Local, NotDefine };

    static void Describe(TypeBuilder<LeaderBoardHandler>& type);

    void OnCreate() override;
    void OnBegin() override;
    void Tick() override;

    void UpdateProfileExpInfo(int exp) override;
    void SetUIControlState(SceneObject* target, bool active) override;

private:
    void OnEnableImpl() override;
    void OnDisableImpl() override;
    SceneObject* Part(std::string_view name) const;
    int FirstIndex() const;
    void ConfigButtons();
    void AdaptForTV();
    void OnPrevStage() { TurnPage(-1); }
    void OnNextStage() { TurnPage(1); }
    void TurnPage(int by);
    void OnOnline() { ChooseKind(LBState::Online); }
    void OnLocal() { ChooseKind(LBState::Local); }
    void ChooseKind(LBState state);
    void OnGameCenter();
    void OnBack();
    void OnContinue();

    // LeaderBoardHandlerRows.cpp
    const Leaderboard& Board() const { return m_boards[currentIndex]; }
    void SyncLB(LBState state);
    void ShowBoard();
    void SyncWithIndex();
    void PullServerData();
    void DropRequest();
    void Callback(const sServerResponse& serverResp);
    void PopulateLB(const std::vector<RecordTemplate>& rows);
    /// What stands in place of the rows; an empty key for nothing.
    void ShowNotice(std::string_view key);

    // LeaderBoardHandlerNavigation.cpp
    void ConfigNavigation();
    void OnChangeNavigation(eInputNavigation direction, eInputEvent& evt);
    SceneObject* TabOf(LBState state) const;
    bool IsTab(const SceneObject* item) const;
    void SyncTabs();

    std::vector<Leaderboard> m_boards;
    int currentIndex = 0;
    LBState currentState = LBState::NotDefine;
    std::shared_ptr<ServerJob> m_lastJob; ///< the only request whose reply is still wanted
};

} // namespace TQ_SnowboardGame::UI
