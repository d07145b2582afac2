/*
 * Shows a song title by sliding the bar into view and hiding it on a timer. OnCreate picks the
 * hidden height and places the text, and ShowText starts the slide and the delayed HideText.
 */
#include "ui/sound/MusicBarController.h"

#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiText.h"
#include "engine/scene/Tween.h"
#include "ui/Services.h"
#include "ui/Utils.h"

namespace TQ_SnowboardGame::UI {

void MusicBarController::Describe(TypeBuilder<MusicBarController>& type) {
    type.Name("TQ_SnowboardGame.UI.MusicBarController").Base<Component>();
    // Registered by name because ShowText schedules and cancels it by that name.
    type.Method("HideText", &MusicBarController::HideText);
}

void MusicBarController::OnCreate() {
    constexpr float kOverscanOffsetY = -4.0f;
    if (Services::HasOverscan())
        m_offsetY = kOverscanOffsetY;
    m_musicText = Utils::FindPart<GuiText>(&GetObject(), "MusicText");
    const GuiSprite* logo = Utils::FindPart<GuiSprite>(&GetObject(), "MusicLogo");
    // Only a text at x = 0 is moved, by half the logo's width: a logo 2 units wide shifts it 1 to
    // the right.
    if (m_musicText && logo && m_musicText->GetTransform().Position().x == 0.0f) {
        Transform& text = m_musicText->GetTransform();
        text.SetPosition(text.Position() + kRight * logo->Width() / 2.0f);
    }
}

void MusicBarController::UpdateMusicText(std::string_view text) {
    if (m_musicText)
        m_musicText->SetText(text);
}

void MusicBarController::ShowText() {
    // Drops an earlier timer, so showing the bar again gives the new title its full time.
    CancelCalls("HideText");
    CallAfter(HIDE_TIMER, "HideText");
    Slide(m_offsetY, 0.0f);
}

void MusicBarController::Slide(float fromY, float toY) {
    const Vector3 place = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({place.x, fromY, place.z});
    Tween{.seconds = ANIM_TIMER}.MoveLocal(GetObject(), {place.x, toY, place.z});
}

} // namespace TQ_SnowboardGame::UI
