#pragma once

#include "engine/gui/TextEntry.h"
#include "ui/screens/UIController.h"

class GuiButton;
class GuiText;

namespace TQ_SnowboardGame::UI {

/// The one popup screen of the whole run. A caller gives finished texts, a target and the names of its methods; the
/// player's answer hides the popup and then calls one of them. Any of these may be empty. A new popup replaces the one
/// that is shown, whose callbacks are then never called. Opening a popup, and closing one that was shown, each start a
/// new context of input: what was held then does nothing to the popup, or to what is below it, until it is let go.
class PopUpController : public UIController {
public:
    enum class PopupType { InfoPopup, InputPopup, QueryPopUp, NoPopUp };
    enum class eActiveButton { SmallConfirm, NormalConfirm, YesNo, TutorialSuccess, TutorialFail, None };
    using Text = std::string_view;
    using Name = std::string;

    static constexpr std::int64_t kNoPoints = -1;

    static void Describe(TypeBuilder<PopUpController>& type);

    /// Null, with a warning, unless the start-up has made the screen.
    static PopUpController* GetInstance();
    /// For callers that cannot go on without it: throws instead.
    static PopUpController& Require();
    static bool Exists() { return static_cast<bool>(instance); }
    static bool IsShowing() { return instance && instance->isActive; }

    /// An answer that opens the next popup raises that one's open before its own done.
    static inline Event<> onPopupOpen;
    static inline Event<> onPopupDone;

    void OnCreate() override;
    void OnBegin() override {}
    void Tick() override;

    bool IsPopupActive() const { return isActive; }
    /// The name of the panel that is shown; empty when none is.
    std::string_view ShownPanel() const;
    /// Calls nothing back and raises no event.
    void HidePopup();
    /// Replaces the body of the small popup while one is shown.
    void UpdateInfoText(Text bodyText);
    void RemakePrefab();

    /// With `onlyClose`, a tap beside it does what it did for the small popup before.
    void ShowSmallInfoPopup(Text txtMsg, Text title, Component* target = nullptr, Name onDone = {},
                            bool onlyClose = false);
    /// With `hideClose`, only HidePopup ends it.
    void ShowInfoPopup(Text txtMsg, Text title, Component* target = nullptr, Name onDone = {}, bool hideClose = false);
    void ShowLargeInfoPopup(Text txtMsg, Text title, Component* target = nullptr, Name onDone = {},
                            std::int64_t PTS = kNoPoints);
    void ShowSmallConfirmPopup(Text txtMsg, Text title, Component* target, Name onConfirm, Name onCancel = {});
    void ShowSmallYesNoPopup(Text txtMsg, Text title, Component* target, Name onYes, Name onNo = {});
    void ShowLargeConfirmPopup(Text txtMsg, Text title, Component* target, Name onConfirm, Name onCancel = {});
    void ShowLargeYesNoPopup(Text txtMsg, Text title, Component* target, Name onYes, Name onNo = {},
                             bool showPrice = false, int price = 0);
    /// A yes/no question whose yes is "watch a video".
    void ShowGetRewardPopup(Text txtMsg, Text title, Component* target, Name onYes, Name onNo = {});
    /// The panel has no control for the offer.
    void ShowRewardPopup(Component* target, Name onGetExp, Name onSeeOffer = {});
    void ShowInfoSplashscreenPopup(Text txtMsg, Text title, Component* target, Name onDone, bool isTutorial);
    /// Continue after a success; retry (confirm) or skip (cancel) after a failure.
    void ShowTutorialPopup(Text txtMsg, Text title, Component* target, Name onConfirm, Name onCancel, bool isSuccess);
    void ShowContentUpdatePopup(Text txtMsg1, Text txtMsg2, Text txtMsg3, Text title, Component* target, Name onDone);
    /// Starts from `txtMsg`. The confirm method is given what was typed, as a std::string.
    void TakeUserName(Text txtMsg, Component* target, Name yesCallBack, Name cancelCallBack, bool hideCancel,
                      bool isEmail, Text titleKey, Text bodyKey, bool openNativeKeyboard);
    /// The confirm method is given "name,password". The password is neither stored nor shown.
    void ShowTwitterLogIn(Component* target, Name onConfirm, Name onCancel);

    bool CanBeActiveNav() const override { return isActive; }
    void OnGamePadOpen() override;

    PopupType currentPopUp = PopupType::NoPopUp;

private:
    struct Callbacks {
        Handle<Component> target;
        Name done;
        Name yes;
        Name no;
        Name confirm;
        Name cancel;
    };
    /// What the close button and a tap beside the panel do.
    enum class Closing { ButtonOrBackground, Button, Never };

    void OnEnableImpl() override;
    void OnDisableImpl() override {}

    void Initialize();
    void ConfigAll();
    void ConfigFocus();
    SceneObject* Part(Text panel, Text name) const;
    /// A part of the panel that is shown.
    template <class T>
    T& Shown(Text name) const;

    /// Every Show begins with Prepare and ends with Open.
    void Prepare(Text panel, PopupType kind, Callbacks callbacks);
    void Open(eActiveButton buttons, float highlightDelay = 0.0f);
    void SetTexts(Text title, Text body);
    void SetLine(Text name, Text text) const;
    void SetClosing(Closing closing);
    void SetYesLabel(Text key);
    void SetSplashTexts(Text title, Text body, bool isTutorial);
    void ActiveButton(eActiveButton activeButton);
    void HighlightFirst();

    void OnDone() { Answer(m_callbacks.done); }
    void OnYes() { Answer(m_callbacks.yes); }
    void OnNo() { Answer(m_callbacks.no); }
    void OnSmallConfirm() { Answer(m_callbacks.confirm); }
    void OnSmallCancel() { Answer(m_callbacks.cancel); }
    void OnConfirm();
    void OnCancel();
    void Answer(Name method, const std::any& argument = {});

    void OnItemSelect(eInputEvent& evt);
    void OnControllerBack(eInputEvent& evt);

    void OnEditName() { openKeyBoard = true; }
    void UpdateKeyboard();
    void tryDestroyKeyboard();

    void OnNameOpen();
    void OnPwdOpen();
    void OnToggleMark();
    void OnTwitterConfirm();
    void ShowSignInFields();

    static inline Handle<PopUpController> instance;

    bool isActive = false;
    bool m_hideClose = false;
    eActiveButton m_currentButton = eActiveButton::None;
    Handle<SceneObject> m_panel;
    Callbacks m_callbacks;
    TaskId m_delayedHighlight;

    TextEntry keyboard;
    std::string* m_typedInto = nullptr; ///< one of the texts below, while the keyboard is open
    std::string textInput = "NAME";
    std::string m_signInName;
    std::string m_password;
    int maxTextLength = 0;
    bool openKeyBoard = false;
};

} // namespace TQ_SnowboardGame::UI
