#pragma once

#include "ui/screens/UIMenuBase.h"

namespace TQ_SnowboardGame::UI {

class MainMenuHandler;
class UIAgeVerification;
class UIMenuButton;

/// The canvas of the main menu. It hosts the age gate, and passes the clicks of whichever menu buttons are laid out on
/// it to the MainMenuHandler.
class UIMainMenu : public UIMenuBase {
public:
    static void Describe(TypeBuilder<UIMainMenu>& type);

    void OnCreate() override;
    void OnBegin() override;
    void LateTick() override;

private:
    void OnEnableImpl() override;
    void BindButtons();
    void HandleAgeVerificationSucceeded();

    Handle<SceneObject> m_fullRoot;
    Handle<UIAgeVerification> m_ageVerificationScreen;
    /// By the name of the handler's method that each calls, such as "OnExtras".
    std::map<std::string, Handle<UIMenuButton>> m_buttons;
    Handle<MainMenuHandler> m_mainMenuHandler;
};

} // namespace TQ_SnowboardGame::UI
