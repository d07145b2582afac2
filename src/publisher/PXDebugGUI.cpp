/*
 * Draws a debug box with one button per configured trigger, driven by a two-state machine.
 * OnSingletonAwake registers both states and starts in idle, which has no handlers. Setting
 * events_gui opens the box, OnDebugGui redraws it through UpdateEventsGUI, and HIDE GUI goes back
 * to idle.
 */
#include "publisher/PXDebugGUI.h"

#include "engine/core/Screen.h"
#include "engine/gui/DebugGui.h"
#include "engine/gui/Gui.h"
#include "publisher/PelluxConfig.h"
#include "publisher/modules/Events.h"

namespace Pellux::Utilities {

void PXDebugGUI::Describe(TypeBuilder<PXDebugGUI>& type) {
    type.Name("Pellux.Utilities.PXDebugGUI").Base<Component>();
}

void PXDebugGUI::OnSingletonAwake() {
    Gui::Start();
    m_stateMachine.AddState(eState::idle, {});
    m_stateMachine.AddState(eState::events_gui, {[this] { InitEventsGUI(); }, [this] { UpdateEventsGUI(); }});
    SetState(eState::idle);
}

void PXDebugGUI::InitEventsGUI() {
    // UpdateEventsGUI dereferences the configuration without a check of its own, so one must be
    // loaded before the panel is drawn.
    if (!PelluxSdk::LastLoadedConfig()) {
        Log::Error("No config has been loaded");
        SetState(eState::idle);
    }
}

void PXDebugGUI::UpdateEventsGUI() {
    const Vector2 screen = Screen::Size();
    // On a 1920 by 1080 screen a button is 108 high and the box is 960 by 540.
    const float buttonHeight = screen.y / 10.0f;

    DebugGui::BeginBox("PXDebugGUI", {0.0f, 0.0f, screen.x / 2.0f, screen.y / 2.0f});
    for (const PelluxConfig::Events::Trigger& trigger : PelluxSdk::LastLoadedConfig()->events.triggers) {
        if (DebugGui::Button(trigger.event, buttonHeight))
            PelluxSdk::Events::Emit(trigger.event);
    }
    DebugGui::Space(10.0f);
    // SetState does not leave this method, so the box is still closed below.
    if (DebugGui::Button("HIDE GUI", buttonHeight))
        SetState(eState::idle);
    DebugGui::EndBox();
}

} // namespace Pellux::Utilities
