/*
 * Lets a controller or keys work the locker room: it lays out which control lies in which
 * direction, turns pages as the highlight moves along the tabs, and routes the back button.
 * RegisterNavigation builds the map once from OnBegin, and OnEnableImpl binds the two input
 * handlers. The tabs are told apart from other controls by their GuiToggle, and they get their own
 * looks and rules, since a tab can be highlighted, open, or both.
 */
#include "customisation/room/CharacterRoomHandler.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiToggle.h"
#include "riding/input/TQInput_Old.h"

namespace TQ_SnowboardGame::UI {

namespace {

constexpr float kFirstHighlightSeconds = 0.3f;

// Tests the entry and its owner first, so an empty highlight simply counts as no tab.
bool IsTab(const NavEntry& entry) {
    return entry && entry->owner && entry->owner->GetComponent<GuiToggle>();
}

} // namespace

/// The first of these that shows gets the first highlight. Each calls the method that its control is bound to.
void CharacterRoomHandler::RegisterNavigation() {
    // Part throws for a missing name, so the template must contain all of these controls,
    // including those that are hidden on some pages.
    SceneObject* const confirm = &Part("CONFIRM");
    SceneObject* const cancel = &Part("CANCEL");
    SceneObject* const spin = &Part("BTN_SPIN");
    SceneObject* const ollie = &Part("BTN_OLLIE");
    SceneObject* const balance = &Part("BTN_BALANCE");
    SceneObject* const speed = &Part("BTN_SPEED");
    SceneObject* const onward = &Part("BTN_CONTINUE");
    SceneObject* const purchase = &Part("BTN_PURCHASE");
    SceneObject* const back = &Part("BTN_BACK");
    SceneObject* const upgrade = &Part("BTN_UPGRADE");
    SceneObject* const left = &Part("BTN_LEFT_ARROW");
    SceneObject* const right = &Part("BTN_RIGHT_ARROW");
    SceneObject* const goofy = &Part("BTN_STANCE_GOOFY");
    SceneObject* const regular = &Part("BTN_STANCE_REGULAR");
    SceneObject* const riders = &Part("CHARACTER_BTN");
    SceneObject* const outfits = &Part("OUTFIT_BTN");
    SceneObject* const boards = &Part("BOARDS_BTN");
    SceneObject* const offer = &Part("BTN_OFFER");
    const NavItems tabs = {riders, outfits, boards};

    // clang-format off
    //           control   left              right               up                      down
    AddNavButton(confirm,  {cancel},         {},                 {spin},                 {});
    AddNavButton(cancel,   {},               {confirm},          {ollie},                {});
    AddNavButton(spin,     {ollie},          {},                 {balance},              {confirm});
    AddNavButton(ollie,    {},               {spin},             {speed},                {cancel});
    AddNavButton(balance,  {speed},          {},                 {},                     {spin});
    AddNavButton(speed,    {},               {balance},          {},                     {ollie});
    AddNavButton(onward,   {back},           {},                 {upgrade, right},       {});
    AddNavButton(purchase, {back},           {},                 {upgrade, right},       {});
    // Several targets in one direction stand for controls that take turns: UpdateCommonPanel shows
    // either Continue or Purchase, and SyncStanceState shows one of the two stance buttons.
    AddNavButton(back,     {},               {onward, purchase}, {goofy, regular, left}, {});
    AddNavButton(upgrade,  {right},          {},                 tabs,                   {onward});
    AddNavButton(left,     {},               {right},            tabs,                   {goofy, regular, back});
    AddNavButton(right,    {left},           {upgrade, cancel},  tabs,                   {offer, onward, purchase});
    AddNavButton(goofy,    {},               {offer, right},     {left},                 {back});
    AddNavButton(regular,  {},               {offer, right},     {left},                 {back});
    AddNavButton(riders,   {left},           {outfits},          {},                     {right});
    AddNavButton(outfits,  {riders},         {boards},           {},                     {right});
    AddNavButton(boards,   {outfits},        {},                 {},                     {right});
    AddNavButton(offer,    {goofy, regular}, {},                 {right},                {back});
    // clang-format on
}

void CharacterRoomHandler::OnChangeNavigation(eInputNavigation direction, eInputEvent& evt) {
    const NavEntry from = currentNav;
    MoveHighlight(direction, evt);
    // Nothing more happens when the highlight stayed where it was, so pushing against the end of
    // the tab row does not open the same page again.
    if (currentNav == from || !IsTab(currentNav))
        return;

    // Moving along the tabs turns the page, and moving up to them finds the one that is open.
    if (IsTab(from))
        ConfirmHighlight(evt);
    else if (direction == eInputNavigation::Up)
        SetNavBy(&TabOf(lockerState)->GetObject());
}

void CharacterRoomHandler::OnControllerBack(eInputEvent& evt) {
    if (evt.isDirty || !isInitialized || !CanTakePadInput())
        return;
    // Marks the press as used before acting on it, because handlers such as this one skip a dirty
    // event. During an upgrade, back closes that panel and the player stays in the room.
    evt.isDirty = true;
    if (isUpgrading)
        OnUpgradeBack();
    else
        OnBack();
}

void CharacterRoomHandler::SetUIControlState(SceneObject* target, bool active) {
    // A tab has four looks, from two questions: is its page open, and is it highlighted. The open
    // page's tab changes between ON and HOVERON, the others between OFF and HOVEROFF. A null
    // target goes to the base.
    GuiToggle* tab = target ? target->GetComponent<GuiToggle>() : nullptr;
    if (!tab)
        UIController::SetUIControlState(target, active);
    else if (IsCurrentLockerStateTab(target))
        tab->SetToggleState(active ? "HOVERON" : "ON");
    else
        tab->SetToggleState(active ? "HOVEROFF" : "OFF");
}

void CharacterRoomHandler::OnGamePadClose() {
    // The highlight is dropped from ordinary controls and from the selected tab, but left alone on
    // another tab. currentNav->owner is read only after the first test has passed.
    if (CanUseCaurrentNav() && (!IsTab(currentNav) || currentNav->owner == m_selectedTab))
        ItemDeselect();
}

void CharacterRoomHandler::OnQueueComplete() {
    // Without an active controller no highlight is set. With one, it follows 0.3 seconds later.
    if (LegacyInput::TQInput_Old::AnyActiveController())
        CallAfter(kFirstHighlightSeconds, [this] { OnGamePadOpen(); });
}

} // namespace TQ_SnowboardGame::UI
