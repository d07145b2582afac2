#include "ui/popup/UnsavedCareerNotice.h"

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Localization.h"
#include "engine/core/Preferences.h"
#include "engine/core/Text.h"
#include "engine/gui/Gui.h"
#include "framework/session/TQWorldInfo.h"
#include "ui/popup/PopUpController.h"

namespace TQ_SnowboardGame::UI {

namespace {

struct Notice {
    std::string title;
    std::string body;
};

/// In the player's language for the common causes; the system's own words, which are English, for the rest. A few
/// are put otherwise when it was the reading that failed.
std::string InTheirLanguage(int code, const std::string& systemWords, bool reading) {
    struct Cause {
        int code;
        std::string_view key;
        std::string_view whenReading = {};
    };
    static constexpr Cause kCauses[] = {
        {ENOSPC, "popup_save_failed_no_space"},
        {EDQUOT, "popup_save_failed_quota"},
        {EACCES, "popup_save_failed_denied", "popup_career_unreadable_denied"},
        {EPERM, "popup_save_failed_denied", "popup_career_unreadable_denied"},
        {EROFS, "popup_save_failed_read_only"},
        {ENOTDIR, "popup_save_failed_not_folder"},
        {EISDIR, "popup_save_failed_is_folder"},
        {EFBIG, "popup_save_failed_too_large", "popup_career_unreadable_too_large"},
        {EIO, "popup_save_failed_disk_error"},
        {Files::kNotRegularFile, "popup_save_failed_not_regular", "popup_career_unreadable_not_regular"},
        {EWOULDBLOCK, "popup_save_failed_in_use"},
    };
    const auto known = std::ranges::find(kCauses, code, &Cause::code);
    if (known == std::end(kCauses))
        return systemWords;
    return Localization::Text(reading && !known->whenReading.empty() ? known->whenReading : known->key);
}

std::optional<Notice> WhatToTell() {
    if (Preferences::IsHeldElsewhere())
        return Notice{Localization::Text("popup_career_open_title"), Localization::Text("popup_career_open_text")};
    // Nothing will be saved over a career that was not read, so there is no failed save to try again.
    if (const std::string& cause = Preferences::ReadFailure(); !cause.empty())
        return Notice{
            Localization::Text("popup_career_unreadable_title"),
            Substitute(Localization::Text("popup_career_unreadable_text"),
                       {Preferences::FilePath(), InTheirLanguage(Preferences::ReadFailureCode(), cause, true)})};
    // Saves go on failing while that career is there, and it may be one that the player wants: they can only restart.
    if (Preferences::SaveFailureCode() == EEXIST)
        return Notice{Localization::Text("popup_career_appeared_title"),
                      Substitute(Localization::Text("popup_career_appeared_text"), {Files::DataFolder()})};
    if (const std::string& cause = Preferences::SaveFailure(); !cause.empty())
        return Notice{Localization::Text("popup_save_failed_title"),
                      Substitute(Localization::Text("popup_save_failed_text"),
                                 {Files::DataFolder(), InTheirLanguage(Preferences::SaveFailureCode(), cause, false)})};
    return std::nullopt;
}

/// A run, a match or a replay: the game saves on the way in, and a notice there would cover the controls.
bool IsInSession() {
    const TQ_GameplayFramework::TQWorldInfo* world = TQ_GameplayFramework::TQWorldInfo::Instance();
    return world && world->ActiveGame();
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
    if (Gui::SpriteInput().IsBlocked() || IsInSession())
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
