#include "ui/popup/UnsavedCareerNotice.h"

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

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
        {EFBIG, "popup_save_failed_too_large"},
        {EIO, "popup_save_failed_disk_error"},
        {Files::kNotRegularFile, "popup_save_failed_not_regular", "popup_career_unreadable_not_regular"},
    };
    const auto known = std::ranges::find(kCauses, code, &Cause::code);
    if (known == std::end(kCauses))
        return systemWords;
    return Localization::Text(reading && !known->whenReading.empty() ? known->whenReading : known->key);
}

/// Names a few of the parts, and marks that there are more.
std::string FewOf(const std::vector<std::string>& parts) {
    constexpr std::size_t kShown = 5;
    std::vector<std::string> shown(parts.begin(), parts.begin() + std::min(parts.size(), kShown));
    if (parts.size() > kShown)
        shown.emplace_back("…");
    return Join(shown, ", ");
}

/// Every cause there is now, in the order they are told.
std::vector<Notice> WhatToTell() {
    std::vector<Notice> notices;
    if (Preferences::IsHeldElsewhere())
        notices.push_back(
            {Localization::Text("popup_career_open_title"), Localization::Text("popup_career_open_text")});
    // Nothing will be saved over a career that was not read, so there is no failed save to try again.
    if (const std::string& cause = Preferences::ReadFailure(); !cause.empty())
        notices.push_back(
            {Localization::Text("popup_career_unreadable_title"),
             Substitute(Localization::Text("popup_career_unreadable_text"),
                        {Preferences::FilePath(), InTheirLanguage(Preferences::ReadFailureCode(), cause, true)})});
    else if (const std::string& cause = Preferences::SaveFailure(); !cause.empty())
        notices.push_back(
            {Localization::Text("popup_save_failed_title"),
             Substitute(Localization::Text("popup_save_failed_text"),
                        {Files::DataFolder(), InTheirLanguage(Preferences::SaveFailureCode(), cause, false)})});
    const std::string& copy = Preferences::SetAsideCopy();
    const std::vector<std::string>& parts = Preferences::SetAsideParts();
    if (!copy.empty() && parts.empty())
        notices.push_back(
            {Localization::Text("popup_career_damaged_title"),
             Substitute(Localization::Text("popup_career_damaged_text"), {Preferences::FilePath(), copy})});
    else if (!copy.empty())
        notices.push_back({Localization::Text("popup_career_set_aside_title"),
                           Substitute(Localization::Text("popup_career_set_aside_text"), {FewOf(parts), copy})});
    return notices;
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
    const std::vector<Notice> notices = WhatToTell();
    // A cause that has gone is told again should it come back.
    std::erase_if(m_told, [&](const std::string& told) {
        return std::ranges::find(notices, told, &Notice::body) == notices.end();
    });
    const auto untold = std::ranges::find_if(notices, [this](const Notice& notice) { return !IsTold(notice.body); });
    if (untold == notices.end() || !PopUpController::Exists() || PopUpController::IsShowing())
        return;
    // A screen that keeps pointers away, such as one that must be answered first, would leave this one unanswerable.
    if (Gui::SpriteInput().IsBlocked() || IsInSession())
        return;
    m_shown = untold->body;
    PopUpController::Require().ShowSmallInfoPopup(untold->body, untold->title, this, "OnDismissed");
    m_onScreen = true;
}

bool UnsavedCareerNotice::HasUntold() const {
    return m_onScreen ||
           std::ranges::any_of(WhatToTell(), [this](const Notice& notice) { return !IsTold(notice.body); });
}

bool UnsavedCareerNotice::IsTold(const std::string& body) const {
    return std::ranges::find(m_told, body) != m_told.end();
}

void UnsavedCareerNotice::OnDismissed() {
    m_told.push_back(m_shown);
    m_onScreen = false;
}

void UnsavedCareerNotice::OnLevelLoaded() {
    if (std::exchange(m_onScreen, false) && PopUpController::IsShowing())
        PopUpController::Require().HidePopup();
}

} // namespace TQ_SnowboardGame::UI
