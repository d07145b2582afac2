#include "ui/popup/UnsavedCareerNotice.h"

#include <algorithm>
#include <cerrno>
#include <fmt/core.h>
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
#include "host/games/GamesClient.h"
#include "ui/popup/PopUpController.h"

namespace TQ_SnowboardGame::UI {

namespace {

struct Notice {
    std::string title;
    std::string body;
    std::string cause; ///< the same in every language, so that what was read is not told again in another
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
        {Files::kNotHeld, "popup_save_failed_not_held"},
        {Files::kNoCause, "popup_save_failed_no_cause"},
    };
    const auto known = std::ranges::find(kCauses, code, &Cause::code);
    if (known == std::end(kCauses))
        return systemWords;
    return Localization::Text(reading && !known->whenReading.empty() ? known->whenReading : known->key);
}

/// A key as a file edited by hand may hold it, shortened, and with no control character that could break the lines.
std::string Shown(const std::string& part) {
    constexpr std::size_t kLongest = 64;
    std::u32string letters = DecodeUtf8(part);
    if (letters.size() > kLongest)
        letters.replace(kLongest - 1, std::u32string::npos, U"…");
    std::ranges::replace_if(
        letters, [](char32_t letter) { return letter < U' ' || letter == U'\x7F'; }, U'\uFFFD');
    return EncodeUtf8(letters);
}

/// Names a few of the parts, and counts the rest.
std::string FewOf(const std::vector<std::string>& parts) {
    constexpr std::size_t kShown = 5;
    std::vector<std::string> shown;
    for (std::size_t index = 0; index < std::min(parts.size(), kShown); ++index)
        shown.push_back(Shown(parts[index]));
    if (parts.size() <= kShown)
        return Join(shown, ", ");
    return Substitute(Localization::Text("popup_career_set_aside_more"),
                      {Join(shown, ", "), std::to_string(parts.size() - kShown)});
}

/// Every cause there is now, in the order they are told.
std::vector<Notice> WhatToTell() {
    std::vector<Notice> notices;
    if (Preferences::IsHeldElsewhere())
        notices.push_back(
            {Localization::Text("popup_career_open_title"), Localization::Text("popup_career_open_text"), "open"});
    // Nothing will be saved over a career that was not read, so there is no failed save to try again.
    if (const std::optional<Preferences::Failure>& read = Preferences::ReadFailure())
        notices.push_back({Localization::Text("popup_career_unreadable_title"),
                           Substitute(Localization::Text("popup_career_unreadable_text"),
                                      {Preferences::FilePath(), InTheirLanguage(read->Code(), read->Words(), true)}),
                           "unreadable " + read->Words()});
    // Saves go on failing while that career is there, and it may be one that the player wants: they can only restart.
    else if (Preferences::SaveFailure() && Preferences::SaveFailure()->Code() == EEXIST)
        notices.push_back({Localization::Text("popup_career_appeared_title"),
                           Substitute(Localization::Text("popup_career_appeared_text"), {Files::DataFolder()}),
                           "appeared"});
    else if (const std::optional<Preferences::Failure>& save = Preferences::SaveFailure())
        notices.push_back({Localization::Text("popup_save_failed_title"),
                           Substitute(Localization::Text("popup_save_failed_text"),
                                      {Files::DataFolder(), InTheirLanguage(save->Code(), save->Words(), false)}),
                           "save " + save->Words()});
    // The games service's records are saved apart, and tried again with the next report. A career open in another game
    // says already why nothing is saved.
    if (const std::optional<Preferences::Failure>& records = GamesClient::Instance().SaveFailure();
        records && !Preferences::IsHeldElsewhere())
        notices.push_back(
            {Localization::Text("popup_save_failed_title"),
             Substitute(Localization::Text("popup_save_failed_text"),
                        {GamesClient::RecordsPath(), InTheirLanguage(records->Code(), records->Words(), false)}),
             "records " + records->Words()});
    const std::string& copy = Preferences::SetAsideCopy();
    const std::vector<std::string>& parts = Preferences::SetAsideParts();
    const std::vector<std::string>& atBound = Preferences::PutAtBoundParts();
    // Where no copy could be made, nothing is saved over the career, which so still holds what was read.
    const std::string& kept = copy.empty() ? Preferences::FilePath() : copy;
    if (!copy.empty() && parts.empty() && atBound.empty()) {
        notices.push_back({Localization::Text("popup_career_damaged_title"),
                           Substitute(Localization::Text("popup_career_damaged_text"), {Preferences::FilePath(), copy}),
                           "damaged " + copy});
    } else if (!parts.empty()) {
        notices.push_back({Localization::Text("popup_career_set_aside_title"),
                           Substitute(Localization::Text("popup_career_set_aside_text"), {FewOf(parts), kept}),
                           fmt::format("set aside {} {}", parts.size(), kept)});
    }
    if (!atBound.empty())
        notices.push_back({Localization::Text("popup_career_at_bound_title"),
                           Substitute(Localization::Text("popup_career_at_bound_text"), {FewOf(atBound), kept}),
                           fmt::format("at bound {} {}", atBound.size(), kept)});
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
        return std::ranges::find(notices, told, &Notice::cause) == notices.end();
    });
    const auto untold = std::ranges::find_if(notices, [this](const Notice& notice) { return !IsTold(notice.cause); });
    if (untold == notices.end() || !PopUpController::Exists() || PopUpController::IsShowing())
        return;
    // A screen that keeps pointers away, such as one that must be answered first, would leave this one unanswerable.
    if (Gui::SpriteInput().IsBlocked() || IsInSession())
        return;
    m_shown = untold->cause;
    PopUpController::Require().ShowSmallInfoPopup(untold->body, untold->title, this, "OnDismissed");
    m_onScreen = true;
}

bool UnsavedCareerNotice::HasUntold() const {
    return m_onScreen ||
           std::ranges::any_of(WhatToTell(), [this](const Notice& notice) { return !IsTold(notice.cause); });
}

bool UnsavedCareerNotice::IsTold(const std::string& cause) const {
    return std::ranges::find(m_told, cause) != m_told.end();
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
