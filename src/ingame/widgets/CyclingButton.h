#pragma once

#include "engine/scene/Component.h"
#include "ui/controls/ButtonLooks.h"

struct GuiPointer;

namespace TQ_SnowboardGame::UI {

/// Makes the button on its object step through named states. Each state is a child of that name, with its two looks
/// in the children "NORMAL" and "HOVER"; only the current state is shown.
class CyclingButton : public Component {
public:
    static void Describe(TypeBuilder<CyclingButton>& type);

    /// A name that it has already, or that no child has, is ignored.
    void AddState(std::string_view stateName);
    int CurrentIndex() const { return m_currentIndex; }
    /// Shows that state and tells nobody. An index beyond the list reads as the nearest one.
    virtual void SetToggleState(int index);
    void NextItem() { Step(1); }

    void SetNormal() { SetLook(eButtonState::Normal); }
    void SetHover() { SetLook(eButtonState::Hover); }

    /// The method is given the new index after each step. Either may be empty.
    Handle<Component> scriptTocall;
    std::string methodTocall;

protected:
    /// Listens to the button, and hides all but the button itself and the current state.
    void SetUp();
    void Step(int by);
    virtual void OnPointer(const GuiPointer& pointer);
    /// The pointer has gone up on the button while that showed its hover look.
    virtual void OnLetGo(const GuiPointer& pointer) = 0;

    int m_currentIndex = 0;

private:
    void SetLook(eButtonState look);

    std::vector<Handle<SceneObject>> m_stateList;
    Handle<SceneObject> m_currentState;
    eButtonState state = eButtonState::None;
};

} // namespace TQ_SnowboardGame::UI
