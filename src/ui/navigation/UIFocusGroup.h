#pragma once

#include "engine/core/Statics.h"
#include "ui/navigation/UIButtonNavigation.h"

class GuiControl;

namespace TQ_SnowboardGame::UI {

/// Lets a pad or the keys work the controls below its object, with no help from a screen: the directions move a focus
/// among them and confirm clicks it. Only the group activated last answers, and none while a popup is shown. Activating
/// one, and deactivating the one activated last, start a new context of input, so what was held then does nothing to
/// it, or to what is below it, until it has been let go.
class UIFocusGroup : public Component {
public:
    static void Describe(TypeBuilder<UIFocusGroup>& type);

    void OnActivate() override;
    void OnDeactivate() override;
    void LateTick() override;

    GuiControl* Focused() const { return m_focused; }

private:
    void OnNavigate(eInputNavigation direction, eInputEvent& evt);
    void OnConfirm(eInputEvent& evt);
    void OnBack(eInputEvent& evt);

    bool IsInCharge() const;
    /// Takes the event, if this group is the one to answer it; true if it should act on it.
    bool Consume(eInputEvent& evt) const;
    bool CanFocus(const GuiControl* control) const;
    GuiControl* Start() const;
    void Focus(GuiControl* control);

    static inline std::vector<Handle<UIFocusGroup>> s_active;
    static inline const bool s_restoredOnReset = Statics::RestoreOnReset(s_active);

    std::vector<Handle<GuiControl>> m_first; ///< the first of these that can be used starts with the focus
    Handle<GuiControl> m_back;               ///< clicked by cancel and back, if there is one
    Handle<GuiControl> m_focused;
    Handle<GuiControl> m_lastFocused;
};

} // namespace TQ_SnowboardGame::UI
