#pragma once

#include "engine/scene/Component.h"

class DateTime;
class GuiText;

namespace TQ_SnowboardGame::UI {

class UIDatePicker;

/// Asks a new player for a date of birth. Either answer is saved for good.
class UIAgeVerification : public Component {
public:
    static constexpr int VAILD_AGE = 5840; ///< days

    static void Describe(TypeBuilder<UIAgeVerification>& type);

    static bool IsOldEnough(DateTime birth, DateTime now);

    void OpenMenu();
    void OnConfirm();
    void OpenPrivacyPolicy();
    void OpenTermsOfServices();
    void CloseInvalidInputPopUp() { m_invalidInputPopUp->SetActive(false); }

    Event<> onAgeVerificationSuccess;

private:
    Handle<UIDatePicker> m_datePicker;
    Handle<SceneObject> m_ageVerificationFailedPopUp;
    Handle<SceneObject> m_invalidInputPopUp;
    Handle<GuiText> m_invalidInputBody;
    Handle<SceneObject> m_privacyButton;
    Handle<SceneObject> m_termsButton;
};

} // namespace TQ_SnowboardGame::UI
