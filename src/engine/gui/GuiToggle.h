#pragma once

#include "engine/gui/GuiControl.h"

/// A control with named states, each of which is a look. A click steps to the next. The last state is kept for the
/// disabled look, and stepping passes over it.
class GuiToggle : public GuiControl {
public:
    static void Describe(TypeBuilder<GuiToggle>& type);

    int StateCount() const { return static_cast<int>(m_states.size()); }
    int StateIndex() const { return m_index; }
    std::string_view StateName() const;
    bool HasState(std::string_view name) const;
    /// An unknown state changes nothing.
    void SetToggleState(int index);
    void SetToggleState(std::string_view name);
    void NextState();
    void PreviousToggleState();

    bool IsOn() const { return StateName() == "ON"; }
    void SetOn(bool on) { SetToggleState(on ? "ON" : "OFF"); }

    std::string_view LookName() const override;

protected:
    void OnClick() override;

private:
    void Step(int by);

    std::vector<std::string> m_states{"OFF", "ON", "DISABLED"};
    int m_index = 0;
    bool m_stepOnClick = true; ///< off for a tab, whose screen sets the state
};
