/*
 * Keeps at most one entry highlighted and moves that highlight for a pad or keys. Entries come
 * from the NavContext named by `m_autoNavContext` when there is one, and otherwise from
 * `navButtonList`. Navigate and ok events pass CanTakePadInput before they act, and a new
 * highlight is set through Highlight, which clears the old one first. Opened pages save the
 * highlight on a stack, while popups use the single slot `m_navBeforePopup`.
 */
#include "engine/gui/Gui.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiToggle.h"
#include "riding/input/TQInput_Old.h"
#include "ui/popup/PopUpController.h"
#include "ui/screens/UIController.h"

namespace TQ_SnowboardGame::UI {

using LegacyInput::TQInput_Old;

namespace {

/// Nearest first. An item that is not in the list has all of it on both sides.
std::pair<NavItems, NavItems> BeforeAndAfter(const NavItems& ordered, const SceneObject* item) {
    const auto place = std::ranges::find(ordered, item, &Handle<SceneObject>::Get);
    // For A, B, C and an unlisted X, the items before it are C, B, A and those after it are A, B,
    // C, so X can reach the whole list either way.
    if (place == ordered.end())
        return {NavItems(ordered.rbegin(), ordered.rend()), ordered};
    // For A, B, C, D and the item C, the first list is B, A and the second is D. The reverse
    // iterator made from `place` starts at the element before it, so the item is in neither list.
    return {NavItems(std::make_reverse_iterator(place), ordered.rend()), NavItems(place + 1, ordered.end())};
}

const char* Spelt(bool flag) {
    return flag ? "True" : "False";
}

} // namespace

void UIController::AddNavButton(SceneObject* owner, NavItems leftB, NavItems rightB, NavItems upB, NavItems downB,
                                std::string func, NavigationAction action, NavigationAction dSction) {
    // Entries are shared pointers, so `currentNav`, the page stack and the popup slot can hold the
    // same object as this list. A method changed by ChangeNavCallBack therefore also applies to
    // the entry highlighted now.
    navButtonList.push_back(std::make_shared<UIButtonNavigation>(
        UIButtonNavigation{owner, std::move(leftB), std::move(rightB), std::move(upB), std::move(downB), action,
                           dSction, std::move(func)}));
}

void UIController::AutoAddNavButton(SceneObject* go, std::string func, const NavItems& orderedHorizontal,
                                    const NavItems& orderedVertical) {
    const auto [left, right] = BeforeAndAfter(orderedHorizontal, go);
    const auto [up, down] = BeforeAndAfter(orderedVertical, go);
    AddNavButton(go, left, right, up, down, std::move(func));
}

void UIController::RemoveNavButton(const SceneObject* owner) {
    // For an unknown owner the lookup gives null, which matches no entry, so nothing is erased. An
    // entry that is highlighted lives on through `currentNav` after it leaves the list.
    std::erase(navButtonList, GetNavigationObject(owner));
}

void UIController::ChangeNavCallBack(const SceneObject* navGo, std::string newMethod) {
    if (const NavEntry entry = GetNavigationObject(navGo))
        entry->callBack = std::move(newMethod);
}

NavEntry UIController::GetNavigationObject(const SceneObject* obj) const {
    const auto found =
        std::ranges::find_if(navButtonList, [&](const NavEntry& entry) { return entry->owner.Get() == obj; });
    // The test of `obj` matters: a null argument would otherwise match an entry whose own owner is
    // null.
    return obj && found != navButtonList.end() ? *found : nullptr;
}

NavEntry UIController::GetNavigationObject(const SceneObject* obj, eInputNavigation direction) const {
    const NavContext* context = ActiveNavContext();
    // The active context is asked first. When it has no neighbour in that direction, the search
    // goes on in the hand-made lists below.
    if (const UIControllerNav* closest = context ? context->GetClosestNav(obj, direction) : nullptr)
        return closest->ToEntry();

    for (const NavEntry& entry : navButtonList) {
        if (entry->owner.Get() != obj)
            continue;
        for (const Handle<SceneObject>& item : entry->Towards(direction)) {
            // A candidate must be a usable target and have an entry of its own. With B and C to
            // the right and B hidden, the answer is C.
            if (NavEntry neighbour = IsNavTarget(item) ? GetNavigationObject(item) : nullptr)
                return neighbour;
        }
    }
    return nullptr;
}

const NavContext* UIController::ActiveNavContext() const {
    const auto context = m_autoNavMap.find(m_autoNavContext);
    return context != m_autoNavMap.end() ? &context->second : nullptr;
}

bool UIController::CanBeActiveNav() const {
    // Without a popup controller the answer is false as well, so no pad input is taken until one
    // exists.
    return PopUpController::Exists() && !PopUpController::IsShowing();
}

void UIController::SetUIControlState(SceneObject* target, bool active) {
    GuiControl* control = target ? target->GetComponent<GuiControl>() : nullptr;
    if (!control) {
        Log::Warning("UIButton, UISlider and UIStateToggleBtn are handled only!");
    } else if (auto* toggle = dynamic_cast<GuiToggle*>(control)) {
        const bool hasHoverStates = toggle->HasState("HOVERON") && toggle->HasState("HOVEROFF");
        toggle->SetToggleState(!active ? "OFF" : hasHoverStates ? "HOVEROFF" : "ON");
    } else {
        // A slider passes its state on to its knob.
        control->SetState(active ? GuiControlState::Over : GuiControlState::Normal);
        target->Broadcast(active ? "SetHover" : "SetNormal");
    }
}

// The entry must not be null. It is taken by value because ItemDeselect clears `currentNav`, which
// a reference might point to.
void UIController::Highlight(NavEntry entry) {
    ItemDeselect();
    currentNav = std::move(entry);
    SetUIControlState(currentNav->owner, true);
}

void UIController::ItemDeselect() {
    // An owner that is hidden or gone has its control left alone, but the entry is forgotten all
    // the same.
    if (CanUseCaurrentNav())
        SetUIControlState(currentNav->owner, false);
    currentNav = nullptr;
}

void UIController::SetNavBy(const SceneObject* obj) {
    // An unusable object, or one without an entry, leaves the present highlight where it is.
    if (NavEntry entry = IsNavTarget(obj) ? GetNavigationObject(obj) : nullptr)
        Highlight(std::move(entry));
}

void UIController::PushNavBy(const SceneObject* newOwner) {
    Input::NewContext();
    if (CanUseCaurrentNav()) {
        // Saved before ItemDeselect, which sets `currentNav` to null.
        m_pushedStack.push_back(currentNav);
        ItemDeselect();
    }
    if (TQInput_Old::AnyActiveController())
        SetNavBy(newOwner);
}

void UIController::PopNav() {
    Input::NewContext();
    NavEntry pushed;
    // The entry is taken off the stack before the pad check, so closing a page by touch does not
    // leave it behind for a later page.
    if (!m_pushedStack.empty()) {
        pushed = std::move(m_pushedStack.back());
        m_pushedStack.pop_back();
    }
    if (!TQInput_Old::AnyActiveController())
        return;
    if (CanUseNav(pushed))
        Highlight(std::move(pushed));
    else
        FindNextNav();
}

void UIController::FindNextNav() {
    if (const NavContext* context = ActiveNavContext()) {
        const auto first = std::ranges::find_if(context->Navigations, &UIControllerNav::IsReachable);
        if (first != context->Navigations.end())
            Highlight(first->ToEntry());
        // With an active context the list is not consulted, even when the context has nothing
        // reachable. The highlight then stays as it was.
        return;
    }
    const auto first =
        std::ranges::find_if(navButtonList, [](const NavEntry& entry) { return IsNavTarget(entry->owner); });
    if (first != navButtonList.end())
        Highlight(*first);
}

void UIController::OnXperiaUpdate() {
    if (CanUseCaurrentNav())
        SetUIControlState(currentNav->owner, true);
}

void UIController::OnActivity(bool everHadActivity) {
    Log::Info("OnActivity: {} {}", Spelt(everHadActivity), GetType().ShortName());
    if (!everHadActivity)
        OnGamePadOpen();
}

void UIController::OnControllerActive(eInputEvent& evt) {
    Log::Info("OnControllerActive: {} {}", Spelt(evt.isDirty), GetType().ShortName());
    // Marks the event as used and opens only if nobody had used it before, so one event does not
    // open the pad on several screens.
    if (!std::exchange(evt.isDirty, true))
        OnGamePadOpen();
}

void UIController::OnGamePadOpen() {
    // A highlight that can still be used is kept; the first item is chosen only when there is
    // none.
    if ((ActiveNavContext() || !navButtonList.empty()) && CanBeActiveNav() && !CanUseCaurrentNav())
        FindNextNav();
}

bool UIController::CanTakePadInput() const {
    return CanBeActiveNav() && IsApplicationFocused() && !Gui::SpriteInput().IsBlocked() && !TextEntry::OwnsInput();
}

void UIController::MoveHighlight(eInputNavigation direction, eInputEvent& evt) {
    if (evt.isDirty || !CanTakePadInput())
        return;
    // With nothing highlighted, the first press only shows the highlight, whatever its direction,
    // and the next one moves it.
    if (!CanUseCaurrentNav())
        FindNextNav();
    else if (NavEntry neighbour = GetNavigationObject(currentNav->owner, direction))
        Highlight(std::move(neighbour));
    else
        Log::Info("OnChangeNavigation -> {} no Nav!", NameOf(direction));
}

void UIController::ConfirmHighlight(eInputEvent& evt) {
    if (evt.isDirty || !CanTakePadInput() || !CanUseCaurrentNav())
        return;
    // Marked before the call, so a listener that checks the flag will not act on the same press
    // again. A disabled control uses up the press too, without its method being called.
    evt.isDirty = true;
    const GuiControl* control = currentNav->owner->GetComponent<GuiControl>();
    if (!control || control->IsControlEnabled())
        Call(currentNav->CallBack());
}

void UIController::RememberHighlight() {
    // In a run of popups the second one opens with nothing highlighted. The test keeps that null
    // from replacing the entry saved for the first.
    if (currentNav)
        m_navBeforePopup = currentNav;
    ItemDeselect();
}

void UIController::RestoreHighlight() {
    // Returning before the slot is emptied keeps the saved entry while another popup of the run is
    // still showing.
    if (!CanBeActiveNav())
        return;
    // The slot is emptied even when the entry goes unused, so a later popup cannot bring back an
    // old highlight.
    NavEntry remembered = std::exchange(m_navBeforePopup, nullptr);
    // The popup's answer may have put the highlight somewhere already.
    if (!TQInput_Old::AnyActiveController() || CanUseCaurrentNav())
        return;
    if (remembered && IsNavTarget(remembered->owner))
        Highlight(std::move(remembered));
    else
        FindNextNav();
}

void UIController::BindStandardInput(std::string backMethod) {
    PopUpController::onPopupOpen.Subscribe(this, &UIController::RememberHighlight);
    PopUpController::onPopupDone.Subscribe(this, &UIController::RestoreHighlight);
    TQInput_Old* input = TQInput_Old::Instance();
    if (!input)
        return;
    // Captures the method name by value, because the handler is called long after this function
    // has returned.
    const auto goBack = [this, backMethod](eInputEvent& evt) {
        if (!evt.isDirty && CanTakePadInput())
            evt.isDirty = Call(backMethod);
    };
    input->BindNavigateEvent(this, &UIController::MoveHighlight);
    input->BindOkEvent(this, &UIController::ConfirmHighlight);
    input->BindCancelEvent(this, goBack);
    input->BindDeviceBackEvent(this, goBack);
}

} // namespace TQ_SnowboardGame::UI
