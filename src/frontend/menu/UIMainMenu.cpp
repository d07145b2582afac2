/*
 * Puts the age gate in front of the main menu and sends button clicks to a handler found in the
 * scene. The gate's success event is subscribed at creation, and the gate opens at the start if
 * the profile holds no valid age. Success then hides the gate and tells the handler. Buttons are
 * bound from the frame tick, since the handler is looked up again until it is found.
 */
#include "frontend/menu/UIMainMenu.h"

#include "engine/scene/Scenes.h"
#include "frontend/menu/MainMenuHandler.h"
#include "frontend/menu/UIAgeVerification.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "ui/controls/UITextTouch.h"
#include "ui/screens/UIMenuButton.h"

namespace TQ_SnowboardGame::UI {

void UIMainMenu::Describe(TypeBuilder<UIMainMenu>& type) {
    type.Name("TQ_SnowboardGame.UI.UIMainMenu").Base<UIMenuBase>();
    type.Field("fullRoot", &UIMainMenu::m_fullRoot);
    type.Field("ageVerificationScreen", &UIMainMenu::m_ageVerificationScreen);
    type.Field("buttons", &UIMainMenu::m_buttons);
}

void UIMainMenu::OnCreate() {
    if (m_fullRoot)
        m_fullRoot->SetActive(true);
    m_ageVerificationScreen->onAgeVerificationSuccess.Subscribe(this, &UIMainMenu::HandleAgeVerificationSucceeded);
}

void UIMainMenu::OnEnableImpl() {
    // The base call comes first, so that the line below also undoes a subscription made there.
    UIMenuBase::OnEnableImpl();
    // The handler has the name on its template, so renaming is left to it.
    UITextTouch::OnNameInputEvent.Unsubscribe(this);
}

void UIMainMenu::OnBegin() {
    UIMenuBase::OnBegin();
    if (currentProfile()->isValidAge)
        return;
    m_ageVerificationScreen->GetObject().SetActive(true);
    m_ageVerificationScreen->OpenMenu();
}

void UIMainMenu::LateTick() {
    UIMenuBase::LateTick();
    if (!m_mainMenuHandler)
        BindButtons();
}

void UIMainMenu::BindButtons() {
    m_mainMenuHandler = Scenes::FindComponent<MainMenuHandler>();
    // Each click keeps its own copy of the key, which has to be a name that the handler's Call
    // knows.
    for (const auto& [method, button] : m_buttons)
        button->OnButtonClick = [handler = m_mainMenuHandler, name = method] { handler->Call(name); };
}

void UIMainMenu::HandleAgeVerificationSucceeded() {
    m_ageVerificationScreen->GetObject().SetActive(false);
    m_mainMenuHandler->OnAgeVerificationComplete();
}

} // namespace TQ_SnowboardGame::UI
