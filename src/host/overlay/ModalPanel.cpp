/*
 * Spawns a template hidden and, once shown, turns pointer and pad input into at most one answer
 * per Update. Each device remembers the button its press landed on and yields a choice on release;
 * Update then paints the buttons from those marks and the focus. The answer is only returned: the
 * owner reports it to the callback in a separate call, after it has taken the panel out of its
 * queue.
 */
#include "host/overlay/ModalPanel.h"

#include "engine/gui/GuiText.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"

namespace {

constexpr float kStickThreshold = 0.5f;

bool IsOffered(const GuiButton& button) {
    return button.GetObject().IsActiveSelf();
}

void Label(GuiButton& button, std::string_view text) {
    button.GetObject().SetActive(!text.empty());
    button.GetObject().GetComponentInChildren<GuiText>(true)->SetText(text);
}

} // namespace

ModalPanel::ModalPanel(std::string_view templatePath, std::function<void(bool)> onClosed)
    : m_root(&Scenes::Spawn(templatePath)), m_onClosed(std::move(onClosed)) {
    m_root->SetActive(false);
    m_root->KeepAcrossScenes();
    m_accept = Part("SYSTEM_ACCEPT").GetComponent<GuiButton>();
    m_decline = Part("SYSTEM_DECLINE").GetComponent<GuiButton>();
}

ModalPanel::~ModalPanel() {
    if (m_root)
        m_root->DestroyNow();
}

std::optional<bool> ModalPanel::Update() {
    // Animate may relabel or remove buttons, so it runs before input is read against them.
    Animate();

    GuiButton* chosen = nullptr;
    Input::ReadCaptured([&] {
        // When both devices choose in one frame, the pointer wins.
        GuiButton* const byPointer = ReadPointer();
        chosen = byPointer ? byPointer : ReadPad();
    });
    for (GuiButton* button : {m_accept.Get(), m_decline.Get()}) {
        if (button == m_pressedByPointer || button == m_pressedByPad)
            button->SetState(GuiControlState::Active);
        else
            button->SetState(button == m_focused ? GuiControlState::Over : GuiControlState::Normal);
    }
    // A button may have been taken away while it was held.
    return chosen && IsOffered(*chosen) ? std::optional(chosen == m_accept) : std::nullopt;
}

void ModalPanel::ReportClosed(bool accepted) const {
    if (m_onClosed)
        Log::Guard([&] { m_onClosed(accepted); });
}

SceneObject& ModalPanel::Part(std::string_view name) const {
    SceneObject* part = m_root->FindDescendant(name);
    if (!part)
        throw ContentError(fmt::format("{} has no part \"{}\"", m_root->Name(), name));
    return *part;
}

void ModalPanel::SetText(std::string_view part, std::string_view text) const {
    Part(part).GetComponent<GuiText>()->SetText(text);
}

void ModalPanel::SetButtons(std::string_view accept, std::string_view decline) {
    Label(*m_accept, accept);
    Label(*m_decline, decline);
    // Without a focus the confirm button presses nothing, until the stick moves the focus to an
    // offered button.
    m_focused = accept.empty() ? nullptr : m_accept;
}

GuiButton* ModalPanel::ReadPointer() {
    const ButtonState pointer = Input::PointerButton();
    GuiButton* const under = ButtonAt(Input::PointerPosition());
    if (pointer.pressed)
        m_pressedByPointer = under;
    if (!pointer.released)
        return nullptr;
    // The mark is cleared wherever the release lands, so dragging off a button cancels the press.
    return std::exchange(m_pressedByPointer, nullptr) == under ? under : nullptr;
}

GuiButton* ModalPanel::ReadPad() {
    const float sideways = Input::GetAxis(PadAxis::LeftX);
    // A push of 0.6 focuses accept and -0.6 decline. At rest this picks decline, but the threshold
    // keeps the focus where it is.
    GuiButton* const towards = sideways > 0.0f ? m_accept : m_decline;
    if (std::abs(sideways) > kStickThreshold && IsOffered(*towards))
        m_focused = towards;

    const ButtonState confirm = Input::GetButton(PadButton::A);
    const ButtonState cancel = Input::GetButton(PadButton::B);
    const ButtonState back = Input::GetButton(PadButton::Back);
    // Confirm presses what has the focus. Cancel and back press decline, or accept when decline is
    // not offered.
    if (confirm.pressed)
        m_pressedByPad = m_focused;
    else if (cancel.pressed || back.pressed)
        m_pressedByPad = IsOffered(*m_decline) ? m_decline : m_accept;

    const bool letGo = confirm.released || cancel.released || back.released;
    return letGo ? std::exchange(m_pressedByPad, nullptr) : nullptr;
}

GuiButton* ModalPanel::ButtonAt(Vector2 screen) const {
    for (GuiButton* button : {m_accept.Get(), m_decline.Get()}) {
        if (IsOffered(*button) && button->ScreenRect().Contains(screen))
            return button;
    }
    return nullptr;
}
