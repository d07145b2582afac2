#pragma once

#include "engine/gui/GuiButton.h"

/// Something of the system's that has the player's whole attention until it is answered.
///
/// Its template has the buttons "SYSTEM_ACCEPT" and "SYSTEM_DECLINE", either of which may be inactive. It works them
/// itself, from the captured input, so no lock that the game has put on its own controls can trap the player here.
class ModalPanel {
public:
    ModalPanel(std::string_view templatePath, std::function<void(bool accepted)> onClosed);
    virtual ~ModalPanel();

    void Show() { m_root->SetActive(true); }
    /// Once a frame while it is shown. Gives the answer when there is one.
    std::optional<bool> Update();
    void ReportClosed(bool accepted) const;

protected:
    virtual void Animate() {}

    SceneObject& Part(std::string_view name) const;
    void SetText(std::string_view part, std::string_view text) const;
    /// An empty label takes the button away. The focus goes to "accept" when there is one.
    void SetButtons(std::string_view accept, std::string_view decline);

private:
    /// The button that the player has chosen in this frame.
    GuiButton* ReadPointer();
    GuiButton* ReadPad();
    GuiButton* ButtonAt(Vector2 screen) const;

    Handle<SceneObject> m_root;
    Handle<GuiButton> m_accept;
    Handle<GuiButton> m_decline;
    Handle<GuiButton> m_focused;
    /// A choice is made on letting go, of a press that began here: not of the one that opened the panel.
    Handle<GuiButton> m_pressedByPointer;
    Handle<GuiButton> m_pressedByPad;
    std::function<void(bool)> m_onClosed;
};
