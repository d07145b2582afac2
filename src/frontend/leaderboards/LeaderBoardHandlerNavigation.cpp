/*
 * Moves the pad highlight around the leaderboard screen and keeps the look of the two tabs in step
 * with it. ConfigNavigation lays out the links between the controls, and OnChangeNavigation
 * handles a direction pressed on them. A tab's look depends on two things, whether it is the
 * chosen one (currentState) and whether it is highlighted, so SyncTabs has to run when
 * currentState changes.
 */
#include "engine/gui/GuiToggle.h"
#include "frontend/leaderboards/LeaderBoardHandler.h"

namespace TQ_SnowboardGame::UI {

void LeaderBoardHandler::ConfigNavigation() {
    SceneObject* back = Part("BTN_BACK");
    SceneObject* next = Part("BTN_CONTINUE");
    SceneObject* left = Part("BTN_LEFT_ARROW");
    SceneObject* right = Part("BTN_RIGHT_ARROW");
    SceneObject* service = Part("BTN_GAME_CENTER");
    SceneObject* online = TabOf(LBState::Online);
    SceneObject* local = TabOf(LBState::Local);

    // The owner, then what lies left, right, above and below.
    AddNavButton(back, {}, {}, {left}, {});
    AddNavButton(next, {}, {}, {right}, {});
    // The arrows get no link upwards: OnChangeNavigation sends Up to the tab of the current kind,
    // which a fixed link could not follow.
    AddNavButton(left, {}, {right}, {}, {back});
    AddNavButton(right, {left}, {}, {}, {next, back});
    AddNavButton(service, {online, local}, {}, {}, {right});
    AddNavButton(online, {local}, {service}, {}, {right}, "OnOnline");
    AddNavButton(local, {}, {online, service}, {}, {right}, "OnLocal");
}

void LeaderBoardHandler::OnChangeNavigation(eInputNavigation direction, eInputEvent& evt) {
    if (evt.isDirty || !CanTakePadInput() || !CanUseCaurrentNav())
        return;
    const SceneObject* from = currentNav->owner;
    const bool isOnArrow = from == Part("BTN_LEFT_ARROW") || from == Part("BTN_RIGHT_ARROW");
    if (isOnArrow && direction == eInputNavigation::Up)
        SetNavBy(TabOf(currentState));
    else
        MoveHighlight(direction, evt);
    // Marks the event as consumed, so that the standard handler bound after this one leaves it
    // alone.
    evt.isDirty = true;

    const SceneObject* to = currentNav->owner;
    // Moving from one tab to the other also chooses it, through OnOnline or OnLocal. Reaching a
    // tab from an arrow or the service button only highlights it.
    if (to != from && IsTab(from) && IsTab(to))
        Call(currentNav->CallBack());
}

SceneObject* LeaderBoardHandler::TabOf(LBState state) const {
    // NotDefine counts as online here.
    return Part(state == LBState::Local ? "TOGGLE_LOCAL" : "TOGGLE_ONLINE");
}

bool LeaderBoardHandler::IsTab(const SceneObject* item) const {
    return item == TabOf(LBState::Local) || item == TabOf(LBState::Online);
}

void LeaderBoardHandler::SetUIControlState(SceneObject* target, bool active) {
    if (!IsTab(target)) {
        UIController::SetUIControlState(target, active);
        return;
    }
    // A tab goes on showing whether it is the chosen one, wherever the highlight is.
    GuiToggle& tab = *target->GetComponent<GuiToggle>();
    if (target == TabOf(currentState))
        tab.SetToggleState(active ? "HOVERON" : "ON");
    else
        tab.SetToggleState(active ? "HOVEROFF" : "OFF");
}

void LeaderBoardHandler::SyncTabs() {
    // With no current highlight, both tabs are drawn as not highlighted.
    for (SceneObject* tab : {TabOf(LBState::Local), TabOf(LBState::Online)})
        SetUIControlState(tab, currentNav && currentNav->owner.Get() == tab);
}

} // namespace TQ_SnowboardGame::UI
