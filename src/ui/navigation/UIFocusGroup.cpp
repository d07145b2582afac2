/*
 * Moves a focus among the controls below an object and turns pad or key events into clicks on
 * them. Active groups form the stack `s_active`, whose last entry alone answers. LateTick checks
 * the focus again on each call: it gives the focus up, follows a field being edited or finds a new
 * start. The event handlers then act on whatever it left focused, and go through Consume, which
 * marks an event as taken.
 */
#include "ui/navigation/UIFocusGroup.h"

#include "engine/gui/Gui.h"
#include "engine/gui/GuiCanvas.h"
#include "engine/gui/GuiTextField.h"
#include "framework/session/TQWorldInfo.h"
#include "riding/input/TQInput_Old.h"
#include "ui/popup/PopUpController.h"

namespace TQ_SnowboardGame::UI {

using LegacyInput::TQInput_Old;

namespace {

/// How much more a step aside counts than a step ahead, so that the focus keeps to its row or column.
constexpr float kSidewaysCost = 2.0f;
// Strictly more than this must lie ahead, which rules out the focused control itself and the
// neighbours level with it.
constexpr float kLeastStep = 0.1f;

// Indexed by the enumerator's number, so the rows must keep the order of eInputNavigation. The
// last row is no direction: nothing lies ahead, and the focus stays where it is.
Vector2 VectorOf(eInputNavigation direction) {
    constexpr Vector2 kVectors[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {0, 0}};
    return kVectors[static_cast<int>(direction)];
}

} // namespace

void UIFocusGroup::Describe(TypeBuilder<UIFocusGroup>& type) {
    type.Name("TQ_SnowboardGame.UI.UIFocusGroup").Base<Component>();
    type.Field("first", &UIFocusGroup::m_first);
    type.Field("back", &UIFocusGroup::m_back);
}

void UIFocusGroup::OnActivate() {
    s_active.push_back(this);
    Input::NewContext();
    TQInput_Old* input = TQInput_Old::Instance();
    if (!input)
        return;
    input->BindNavigateEvent(this, &UIFocusGroup::OnNavigate);
    input->BindOkEvent(this, &UIFocusGroup::OnConfirm);
    input->BindCancelEvent(this, &UIFocusGroup::OnBack);
    input->BindDeviceBackEvent(this, &UIFocusGroup::OnBack);
}

void UIFocusGroup::OnDeactivate() {
    // Asked before the erase, which takes this group out of the list.
    const bool wasLast = !s_active.empty() && s_active.back().Get() == this;
    std::erase_if(s_active, [this](const Handle<UIFocusGroup>& group) { return !group || group.Get() == this; });
    Focus(nullptr);
    m_lastFocused = nullptr;
    if (TQWorldInfo::ApplicationQuitting())
        return;
    // What is below is asked anew, as when a popup closes.
    if (wasLast)
        Input::NewContext();
    TQInput_Old* input = TQInput_Old::Instance();
    input->UnbindNavigateEvent(this);
    input->UnbindOkEvent(this);
    input->UnbindCancelEvent(this);
    input->UnbindDeviceBackEvent(this);
}

bool UIFocusGroup::IsInCharge() const {
    const GuiInputLock& lock = GetObject().GetComponentInParent<GuiCanvas>() ? Gui::CanvasInput() : Gui::SpriteInput();
    return s_active.back().Get() == this && !PopUpController::IsShowing() && !lock.IsBlocked();
}

void UIFocusGroup::LateTick() {
    // Losing charge drops the focus but not m_lastFocused, so Start can return to the same control
    // once a popup above has closed.
    if (!IsInCharge() || !TQInput_Old::AnyActiveController()) {
        Focus(nullptr);
    } else if (TextEntry::Current()) {
        for (GuiTextField* field : GetObject().GetComponentsInChildren<GuiTextField>()) {
            if (field->IsEditing())
                Focus(field);
        }
    } else if (!CanFocus(m_focused)) {
        Focus(Start());
    }
}

// Null is a valid question and gives false, so Start can list an empty m_lastFocused.
bool UIFocusGroup::CanFocus(const GuiControl* control) const {
    if (!control || !IsNavTarget(&control->GetObject()) || !control->interactive || !control->IsControlEnabled())
        return false;
    // Backdrops and the arrows of a field are for pointers.
    const SceneObject* parent = control->GetObject().Parent();
    return control->fit != GuiFit::Screen && !(parent && parent->GetComponent<GuiTextField>());
}

GuiControl* UIFocusGroup::Start() const {
    std::vector<GuiControl*> candidates{m_lastFocused};
    candidates.insert(candidates.end(), m_first.begin(), m_first.end());
    std::ranges::copy(GetObject().GetComponentsInChildren<GuiControl>(), std::back_inserter(candidates));
    const auto found = std::ranges::find_if(candidates, [this](const GuiControl* each) { return CanFocus(each); });
    return found != candidates.end() ? *found : nullptr;
}

void UIFocusGroup::Focus(GuiControl* control) {
    if (m_focused.Get() == control)
        return;
    if (m_focused)
        m_focused->SetState(GuiControlState::Normal);
    m_focused = control;
    if (control) {
        control->SetState(GuiControlState::Over);
        m_lastFocused = control;
    }
}

bool UIFocusGroup::Consume(eInputEvent& evt) const {
    if (evt.isDirty || !IsInCharge())
        return false;
    // The event is taken even while a text entry owns the input, though the result is then false.
    evt.isDirty = true;
    return !TextEntry::OwnsInput();
}

void UIFocusGroup::OnNavigate(eInputNavigation direction, eInputEvent& evt) {
    if (!Consume(evt) || !m_focused)
        return;
    const Vector2 from = m_focused->WorldRect().Center();
    const Vector2 forwards = VectorOf(direction);
    GuiControl* best = m_focused;
    float bestCost = std::numeric_limits<float>::max();
    for (GuiControl* candidate : GetObject().GetComponentsInChildren<GuiControl>()) {
        const Vector2 way = candidate->WorldRect().Center() - from;
        const float ahead = Dot(way, forwards);
        // With right as the direction, an offset of (4, 0) costs 4 and one of (3, 1) costs 3 + 1 *
        // 2 = 5, so the farther control in the same row wins.
        const float cost = ahead + Length(way - forwards * ahead) * kSidewaysCost;
        if (CanFocus(candidate) && ahead > kLeastStep && cost < bestCost) {
            best = candidate;
            bestCost = cost;
        }
    }
    Focus(best);
}

void UIFocusGroup::OnConfirm(eInputEvent& evt) {
    // Checked again, as the control may have been disabled since the last LateTick.
    if (Consume(evt) && CanFocus(m_focused))
        m_focused->Click();
}

void UIFocusGroup::OnBack(eInputEvent& evt) {
    // With neither a back control nor a text entry, the event is left for others. While a text
    // entry owns the input Consume gives false, so an empty m_back is not reached.
    if ((m_back || TextEntry::OwnsInput()) && Consume(evt) && m_back->IsActive())
        m_back->Click();
}

} // namespace TQ_SnowboardGame::UI
