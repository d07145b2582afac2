#include "ui/popup/UnsavedCareerNotice.h"

#include <optional>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Localization.h"
#include "engine/core/Preferences.h"
#include "engine/core/Text.h"
#include "engine/gui/Gui.h"
#include "ui/popup/PopUpController.h"

namespace TQ_SnowboardGame::UI {

namespace {

struct Notice {
    std::string title;
    std::string body;
};

std::optional<Notice> WhatToTell() {
    if (Preferences::IsHeldElsewhere())
        return Notice{Localization::Text("popup_career_open_title"), Localization::Text("popup_career_open_text")};
    // Nothing will be saved over a career that was not read, so there is no failed save to try again.
    if (const std::string& cause = Preferences::ReadFailure(); !cause.empty())
        return Notice{Localization::Text("popup_career_unreadable_title"),
                      Substitute(Localization::Text("popup_career_unreadable_text"), {Preferences::FilePath(), cause})};
    if (const std::string& cause = Preferences::SaveFailure(); !cause.empty())
        return Notice{Localization::Text("popup_save_failed_title"),
                      Substitute(Localization::Text("popup_save_failed_text"), {Files::DataFolder(), cause})};
    return std::nullopt;
}

} // namespace

void UnsavedCareerNotice::Describe(TypeBuilder<UnsavedCareerNotice>& type) {
    type.Name("TQ_SnowboardGame.UI.UnsavedCareerNotice").Base<Component>();
    type.Method("OnDismissed", &UnsavedCareerNotice::OnDismissed);
}

void UnsavedCareerNotice::OnCreate() {
    GetObject().KeepAcrossScenes();
    PopUpController::onPopupOpen.Subscribe(this, [this] { m_onScreen = false; });
}

void UnsavedCareerNotice::Tick() {
    const std::optional<Notice> notice = WhatToTell();
    if (!notice)
        m_told.clear();
    if (!notice || notice->body == m_told || !PopUpController::Exists() || PopUpController::IsShowing())
        return;
    // A screen that keeps pointers away, such as one that must be answered first, would leave this one unanswerable.
    if (Gui::SpriteInput().IsBlocked())
        return;
    m_shown = notice->body;
    PopUpController::Require().ShowSmallInfoPopup(notice->body, notice->title, this, "OnDismissed");
    m_onScreen = true;
}

void UnsavedCareerNotice::OnDismissed() {
    m_told = m_shown;
    m_onScreen = false;
}

void UnsavedCareerNotice::OnLevelLoaded() {
    if (std::exchange(m_onScreen, false) && PopUpController::IsShowing())
        PopUpController::Require().HidePopup();
}

} // namespace TQ_SnowboardGame::UI
