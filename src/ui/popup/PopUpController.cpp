/*
 * Runs one popup screen that outlives scene changes: builds it from a prefab, wires its buttons to
 * methods by name and carries the player's answer back to the caller. Prepare picks the panel and
 * stores the callbacks, Open shows the set of buttons, and a button or the pad's back ends in
 * Answer, which hides the popup before it calls the target. HidePopup is the common way out for an
 * answer, a replacement and a rebuild alike, so state that must not leak into the next popup is
 * reset there.
 */
#include "ui/popup/PopUpController.h"

#include "engine/gui/Gui.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiText.h"
#include "engine/scene/Tween.h"
#include "gamedata/SnowboardConst.h"
#include "riding/input/TQInput_Old.h"
#include "ui/controls/UITextTouch.h"
#include "ui/popup/PopupParts.h"

namespace TQ_SnowboardGame::UI {

using LegacyInput::TQInput_Old;

namespace {

using eActiveButton = PopUpController::eActiveButton;

// One row serves twice: ConfigAll binds the button to `method`, and ActiveButton shows it only for
// its `set`. The method names are those that Describe registers, so a rename has to be made in
// both places.
struct AnswerButton {
    std::string_view panel;
    std::string_view name;
    eActiveButton set;
    const char* method;
};

constexpr AnswerButton kAnswerButtons[] = {
    {kSharedButtons, "BTN_CANCEL", eActiveButton::NormalConfirm, "OnCancel"},
    {kSharedButtons, "BTN_CONFIRM", eActiveButton::NormalConfirm, "OnConfirm"},
    {kSharedButtons, "BTN_SMALL_CANCEL", eActiveButton::SmallConfirm, "OnSmallCancel"},
    {kSharedButtons, "BTN_SMALL_CONFIRM", eActiveButton::SmallConfirm, "OnSmallConfirm"},
    {kSharedButtons, "BTN_YES", eActiveButton::YesNo, "OnYes"},
    {kSharedButtons, "BTN_NO", eActiveButton::YesNo, "OnNo"},
    {kSplashPanel, "BTN_CONTINUE", eActiveButton::TutorialSuccess, "OnConfirm"},
    {kSplashPanel, "BTN_RETRY", eActiveButton::TutorialFail, "OnConfirm"},
    {kSplashPanel, "BTN_SKIP", eActiveButton::TutorialFail, "OnCancel"},
};

// Prepare switches off the panels listed here except the one asked for. kSharedButtons is not
// among them, since ActiveButton shows its buttons one by one.
constexpr std::string_view kPanels[] = {kSmallPanel, kLargePanel,  kSplashPanel, kUpdatePanel,
                                        kInputPanel, kRewardPanel, kSignInPanel};

void PopIn(SceneObject& frame) {
    frame.GetTransform().SetLocalScale(Vector3(0.94f));
    Tween{.seconds = 0.16f, .ease = Ease::BackOut, .unscaled = true}.ScaleLocal(frame, kOne);
}

} // namespace

void PopUpController::Describe(TypeBuilder<PopUpController>& type) {
    type.Name("TQ_SnowboardGame.UI.PopUpController").Base<UIController>();
    type.Method("OnDone", &PopUpController::OnDone);
    type.Method("OnYes", &PopUpController::OnYes);
    type.Method("OnNo", &PopUpController::OnNo);
    type.Method("OnSmallConfirm", &PopUpController::OnSmallConfirm);
    type.Method("OnSmallCancel", &PopUpController::OnSmallCancel);
    type.Method("OnConfirm", &PopUpController::OnConfirm);
    type.Method("OnCancel", &PopUpController::OnCancel);
    type.Method("OnEditName", &PopUpController::OnEditName);
    type.Method("OnNameOpen", &PopUpController::OnNameOpen);
    type.Method("OnPwdOpen", &PopUpController::OnPwdOpen);
    type.Method("OnToggleMark", &PopUpController::OnToggleMark);
}

// The prefab is made on first use rather than in OnCreate, and made again if it is gone.
PopUpController* PopUpController::GetInstance() {
    if (!instance)
        Log::Warning("instance is null! Try using TQ_intro");
    else if (!instance->prefabGO)
        instance->Initialize();
    return instance;
}

PopUpController& PopUpController::Require() {
    PopUpController* popup = GetInstance();
    if (!popup)
        throw std::logic_error("a popup was asked for before the start-up made the popup screen");
    return *popup;
}

void PopUpController::OnCreate() {
    prefabName = "POPUP_";
    // A second copy removes itself and returns before it can replace `instance`.
    if (instance) {
        GetObject().Destroy();
        return;
    }
    instance = this;
    GetObject().SetName("PopUpController");
    GetObject().KeepAcrossScenes();
}

void PopUpController::OnEnableImpl() {
    // The screen under the tapped name answers, since it has the label to refresh.
    UITextTouch::OnNameInputEvent.Unsubscribe(this);
    TQInput_Old* input = TQInput_Old::Instance();
    if (!input)
        return;
    input->BindNavigateEvent(this, &PopUpController::MoveHighlight);
    input->BindOkEvent(this, &PopUpController::OnItemSelect);
    input->BindCancelEvent(this, &PopUpController::OnControllerBack);
    input->BindDeviceBackEvent(this, &PopUpController::OnControllerBack);
}

void PopUpController::Tick() {
    UpdateKeyboard();
}

void PopUpController::Initialize() {
    CreateInstance();
    ConfigAll();
}

void PopUpController::RemakePrefab() {
    HidePopup();
    if (prefabGO)
        prefabGO->DestroyNow();
    Initialize();
}

// Looks up the panel first, because names such as BTN_CLOSE occur in several panels.
SceneObject* PopUpController::Part(Text panel, Text name) const {
    return Utils::FindChildByName(Utils::FindChildByName(prefabGO, panel, true), name, true);
}

void PopUpController::ConfigAll() {
    if (!prefabGO)
        return;
    prefabGO->SetParent(&GetObject(), false);
    const auto wire = [this](Text panel, Text name, const char* method, Vector2 touchScale = Vector2(1.0f)) {
        if (GuiControl* control = Utils::FindPart<GuiControl>(Part(panel, name), name)) {
            control->Bind(this, method);
            control->touchScale = touchScale;
        }
    };
    for (const AnswerButton& button : kAnswerButtons)
        wire(button.panel, button.name, button.method);
    for (const Text panel : kPanels)
        wire(panel, "BTN_CLOSE", "OnDone", Vector2(2.0f));
    wire(kInputPanel, "INPUT_AREA", "OnEditName");
    // ShowRewardPopup stores its onGetExp as `no`, hence OnNo here.
    wire(kRewardPanel, "BTN_GET_EXP", "OnNo");
    wire(kSignInPanel, "INPUT_NAME_AREA", "OnNameOpen");
    wire(kSignInPanel, "INPUT_PWD_AREA", "OnPwdOpen");
    wire(kSignInPanel, "CHECK_MARK", "OnToggleMark");
    ConfigFocus();
    prefabGO->SetActive(false);
}

void PopUpController::ConfigFocus() {
    // The first entry that shows gets the highlight, so the order decides each popup's default answer.
    navButtonList.clear();
    // Enters `first` ahead of the rest, whatever its place in the row, so the default answer does
    // not depend on the layout. `first` need not be in the list: a lone button comes with an empty
    // one.
    const auto addRow = [this](SceneObject* first, const NavItems& leftToRight, const NavItems& above = {}) {
        AutoAddNavButton(first, "", leftToRight, above);
        for (const Handle<SceneObject>& other : leftToRight) {
            if (other.Get() != first)
                AutoAddNavButton(other, "", leftToRight, above);
        }
    };
    const auto shared = [this](Text name) { return Part(kSharedButtons, name); };

    SceneObject* confirm = shared("BTN_CONFIRM");
    const NavItems fields = {Part(kInputPanel, "INPUT_AREA"), Part(kSignInPanel, "INPUT_NAME_AREA"),
                             Part(kSignInPanel, "INPUT_PWD_AREA")};
    // Confirm is entered before the text fields too, so an input popup starts on confirm, with the
    // fields above it.
    addRow(confirm, {shared("BTN_CANCEL"), confirm}, fields);
    NavItems column = fields;
    column.push_back(confirm);
    for (const Handle<SceneObject>& field : fields)
        AutoAddNavButton(field, "", {}, column);

    // The small confirm and the yes/no row start on the declining answer, unlike the large confirm
    // above.
    addRow(shared("BTN_SMALL_CANCEL"), {shared("BTN_SMALL_CANCEL"), shared("BTN_SMALL_CONFIRM")});
    addRow(shared("BTN_NO"), {shared("BTN_NO"), shared("BTN_YES")});

    SceneObject* getExp = Part(kRewardPanel, "BTN_GET_EXP");
    SceneObject* rewardClose = Part(kRewardPanel, "BTN_CLOSE");
    AddNavButton(getExp, {}, {rewardClose}, {rewardClose}, {});
    AddNavButton(rewardClose, {}, {}, {}, {getExp});

    for (const Text panel : {kLargePanel, kSplashPanel, kUpdatePanel, kSmallPanel})
        addRow(Part(panel, "BTN_CLOSE"), {});
    // Entered after the splash panel's BTN_CLOSE, which is hidden for a tutorial popup, so
    // BTN_CONTINUE or BTN_RETRY gets the highlight there.
    addRow(Part(kSplashPanel, "BTN_CONTINUE"), {});
    addRow(Part(kSplashPanel, "BTN_RETRY"), {Part(kSplashPanel, "BTN_SKIP"), Part(kSplashPanel, "BTN_RETRY")});
}

void PopUpController::Prepare(Text panel, PopupType kind, Callbacks callbacks) {
    // Must come first: it resets m_hideClose and the password, so a Show method can set its own
    // options only after Prepare.
    HidePopup();
    for (const Text each : kPanels)
        Utils::TrySetChildActive(prefabGO, each, each == panel, true);
    m_panel = Utils::FindChildByName(prefabGO, panel, true);
    currentPopUp = kind;
    m_callbacks = std::move(callbacks);
    // This screen is older than the service that reports resizes, so it may have missed one.
    prefabGO->GetTransform().SetLocalScale({std::max(minWidthRatio, SnowboardConst::DELTA_RATIO), 1.0f, 1.0f});
    prefabGO->SetActive(true);
    // Set before any text is filled in, because ShownPanel, which SetTexts asks, is empty while
    // this is false.
    isActive = true;
    Input::NewContext();
}

void PopUpController::Open(eActiveButton buttons, float highlightDelay) {
    ActiveButton(buttons);
    PopIn(*m_panel->Parent());
    if (highlightDelay > 0.0f) {
        const Tween delay{.seconds = highlightDelay, .unscaled = true, .onComplete = [this] { HighlightFirst(); }};
        // The tween animates nothing and serves as a timer. Its id is kept so that HidePopup can
        // stop it before it highlights something in a later popup.
        m_delayedHighlight = delay.Start(*this, [](float) {});
    } else {
        HighlightFirst();
    }
    onPopupOpen.Raise();
}

void PopUpController::HighlightFirst() {
    if (TQInput_Old::AnyActiveController() && !CanUseCaurrentNav())
        FindNextNav();
}

// TutorialFail, for example, leaves BTN_RETRY and BTN_SKIP on and turns the other rows off; None
// matches no row and turns all of them off.
void PopUpController::ActiveButton(eActiveButton activeButton) {
    m_currentButton = activeButton;
    for (const AnswerButton& button : kAnswerButtons) {
        if (SceneObject* object = Part(button.panel, button.name))
            object->SetActive(button.set == activeButton);
    }
}

void PopUpController::HidePopup() {
    Stop(std::exchange(m_delayedHighlight, {}));
    ItemDeselect();
    tryDestroyKeyboard();
    m_password.clear();
    m_hideClose = false;
    if (prefabGO)
        prefabGO->SetActive(false);
    // What is below is asked anew: a press begun on the popup, or a remote's select that answered it and is still
    // held, must not answer that too.
    if (std::exchange(isActive, false))
        Input::NewContext();
}

std::string_view PopUpController::ShownPanel() const {
    return isActive ? m_panel->Name() : std::string_view();
}

// `method` is a copy, so it stays valid when the called method opens another popup and replaces
// m_callbacks. Hiding comes before the call for a like reason: done afterwards, it would close
// that new popup. Without a target the popup just closes, with the sound and onPopupDone.
void PopUpController::Answer(Name method, const std::any& argument) {
    HidePopup();
    PlaySoundById(UISound::CLICK_SOUND);
    if (Component* target = m_callbacks.target)
        Log::Guard([&] { target->Call(method, argument); });
    onPopupDone.Raise();
}

void PopUpController::OnConfirm() {
    if (ShownPanel() == kSignInPanel) {
        OnTwitterConfirm();
        return;
    }
    // Brings textInput up to date before it is handed over, as Answer closes the keyboard. Other
    // popups that end here, such as the large confirm, pass textInput along too.
    UpdateKeyboard();
    Log::Info("OnConfirm -->>>");
    Answer(m_callbacks.confirm, textInput);
}

void PopUpController::OnCancel() {
    Log::Info("OnCancel -->>>");
    Answer(m_callbacks.cancel);
}

void PopUpController::OnGamePadOpen() {
    if (!Gui::SpriteInput().IsBlocked())
        UIController::OnGamePadOpen();
}

// A confirm or back while a popup shows is taken whether or not it answers, so that no screen below acts on it.
void PopUpController::OnItemSelect(eInputEvent& evt) {
    if (!isActive)
        return;
    ConfirmHighlight(evt);
    evt.isDirty = true;
}

void PopUpController::OnControllerBack(eInputEvent& evt) {
    // The order matters: an inactive popup leaves the event alone, while an active one takes it
    // even if a later check stops it from answering.
    if (!isActive || std::exchange(evt.isDirty, true) || !CanTakePadInput() || m_hideClose)
        return;
    // Back gives the declining answer of the set shown, such as skip after a failed tutorial. A
    // successful one offers only continue, so back does nothing.
    switch (m_currentButton) {
    case eActiveButton::SmallConfirm: OnSmallCancel(); break;
    case eActiveButton::YesNo: OnNo(); break;
    case eActiveButton::None: OnDone(); break;
    case eActiveButton::NormalConfirm:
    case eActiveButton::TutorialFail: OnCancel(); break;
    case eActiveButton::TutorialSuccess: break;
    }
}

} // namespace TQ_SnowboardGame::UI
