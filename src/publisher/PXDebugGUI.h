#pragma once

#include "publisher/patterns/PXSingleton.h"
#include "publisher/patterns/PXStateMachine.h"

namespace Pellux::Utilities {

/// Lists the triggers of the loaded configuration as buttons that emit their events.
class PXDebugGUI : public Patterns::PXSingleton<PXDebugGUI> {
public:
    enum class eState { idle, events_gui };
    friend EnumNames DescribeEnum(eState) { return NamesInOrder({"idle", "events_gui"}); }

    static void Describe(TypeBuilder<PXDebugGUI>& type);

    void SetState(eState state) { m_stateMachine.SetState(state); }
    void OnDebugGui() override { m_stateMachine.UpdateState(); }

protected:
    void OnSingletonAwake() override;

private:
    void InitEventsGUI();
    void UpdateEventsGUI();

    Patterns::PXStateMachine<eState> m_stateMachine;
};

} // namespace Pellux::Utilities
