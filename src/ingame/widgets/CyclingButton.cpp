/*
 * Keeps a list of child objects as the states of one button and shows one of them at a time, in
 * its normal or hover look. Pointer events arrive in OnPointer, which switches the look and hands
 * a release to the subclass through OnLetGo. A subclass answers with Step, which shows the
 * neighbouring state and then tells the script the index.
 */
#include "ingame/widgets/CyclingButton.h"

#include "engine/gui/Gui.h"
#include "engine/gui/GuiControl.h"

namespace TQ_SnowboardGame::UI {

void CyclingButton::Describe(TypeBuilder<CyclingButton>& type) {
    type.Name("TQ_SnowboardGame.UI.CyclingButton").Base<Component>();
    type.Field("scriptTocall", &CyclingButton::scriptTocall);
    type.Field("methodTocall", &CyclingButton::methodTocall);
    type.Method("NextItem", &CyclingButton::NextItem);
    type.Method("SetNormal", &CyclingButton::SetNormal);
    type.Method("SetHover", &CyclingButton::SetHover);
}

void CyclingButton::SetUp() {
    if (GuiControl* button = GetComponent<GuiControl>())
        button->input.Subscribe(this, &CyclingButton::OnPointer);
    // Hides every child, so a subclass that wants another child visible has to show it after this.
    for (SceneObject* child : GetObject().Children())
        Gui::Hide(*child, true);
    SetToggleState(m_currentIndex);
}

void CyclingButton::AddState(std::string_view stateName) {
    SceneObject* group = GetObject().Find(stateName);
    // Compared by object, so a state holds one place in the cycle however often it is added.
    if (group && std::ranges::count(m_stateList, group, &Handle<SceneObject>::Get) == 0)
        m_stateList.emplace_back(group);
}

void CyclingButton::SetToggleState(int index) {
    if (m_stateList.empty())
        return;
    // With three states, 7 becomes 2 and -1 becomes 0.
    m_currentIndex = Clamp(index, 0, static_cast<int>(m_stateList.size()) - 1);
    if (m_currentState)
        Gui::Hide(*m_currentState, true);
    m_currentState = m_stateList[m_currentIndex];
    // Carries the present look over to the newly shown state.
    SetLook(state);
}

void CyclingButton::Step(int by) {
    // Adding the count keeps the remainder from going negative: from index 0 of 3, a step of -1
    // gives (0 + 3 - 1) % 3 = 2.
    if (const int count = static_cast<int>(m_stateList.size()); count > 0)
        SetToggleState((m_currentIndex + count + by) % count);
    if (scriptTocall && !methodTocall.empty())
        scriptTocall->Call(methodTocall, m_currentIndex);
}

void CyclingButton::SetLook(eButtonState look) {
    // Until a state is shown the look stays None, so OnPointer neither hovers nor lets go.
    if (!m_currentState)
        return;
    state = look;
    Gui::Hide(*m_currentState, false);
    ButtonLooks::Of(*m_currentState).Show(look);
}

void CyclingButton::OnPointer(const GuiPointer& pointer) {
    switch (pointer.event) {
    case GuiPointerEvent::Press:
    case GuiPointerEvent::Move:
    case GuiPointerEvent::Drag:
        if (state == eButtonState::Normal)
            SetHover();
        break;
    case GuiPointerEvent::Release:
    case GuiPointerEvent::Tap:
        if (state == eButtonState::Hover)
            OnLetGo(pointer);
        // Comes after OnLetGo, so that it applies to the state which a step has just brought up.
        SetNormal();
        break;
    case GuiPointerEvent::MoveOff:
    case GuiPointerEvent::ReleaseOff: SetNormal(); break;
    case GuiPointerEvent::NoChange: break;
    }
}

} // namespace TQ_SnowboardGame::UI
