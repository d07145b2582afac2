#include "ui/popup/UnsavedCareerNotice.h"

#include <algorithm>
#include <cerrno>
#include <fmt/core.h>
#include <functional>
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
#include "ui/popup/CareerPartWords.h"
#include "ui/popup/PopUpController.h"

namespace TQ_SnowboardGame::UI {

namespace {

struct Notice {
    std::string title;
    std::string body;
    std::string cause; ///< the same in every language, so that what was read is not told again in another
    /// Where naming the parts would cost a look at each of them, which a damaged career may hold by the thousand, the
    /// body is made only when it is shown.
    std::function<std::string()> makeBody = {};
    /// The parts of the career that it names: it is told again only for a part not told before, not when a part
    /// that it named is found to be graver and goes to another notice.
    const std::vector<std::string>* parts = nullptr;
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

/// Names a few of the parts in the player's words, and counts the rest.
std::string FewOf(const std::vector<std::string>& stored) {
    constexpr std::size_t kShown = 5;
    const std::vector<std::string> parts = PlayerWordsFor(stored);
    const std::vector<std::string> shown(parts.begin(), parts.begin() + std::min(parts.size(), kShown));
    // Japanese and Chinese list with their own comma, with no space after it.
    const std::string listed = Join(shown, Localization::Text("career_parts_separator"));
    if (parts.size() <= kShown)
        return listed;
    return Substitute(Localization::Text("popup_career_set_aside_more"),
                      {listed, std::to_string(parts.size() - kShown)});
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
    // Told once the copy is made, so that the notice can say where it is.
    if (Preferences::IsCopyDue())
        return notices;
    const std::string& copy = Preferences::SetAsideCopy();
    const std::vector<std::string>& parts = Preferences::SetAsideParts();
    const std::vector<std::string>& atBound = Preferences::PutAtBoundParts();
    // Where no copy could be made, nothing is saved over the career, which so still holds what was read.
    const std::string kept = copy.empty() ? Preferences::FilePath() : copy;
    if (!copy.empty() && parts.empty() && atBound.empty() && Preferences::MendedParts().empty()) {
        notices.push_back({Localization::Text("popup_career_damaged_title"),
                           Substitute(Localization::Text("popup_career_damaged_text"), {Preferences::FilePath(), copy}),
                           "damaged " + copy});
    } else if (!parts.empty()) {
        notices.push_back({Localization::Text("popup_career_set_aside_title"),
                           {},
                           "set aside " + kept,
                           [kept] {
                               return Substitute(Localization::Text("popup_career_set_aside_text"),
                                                 {FewOf(Preferences::SetAsideParts()), kept});
                           },
                           &parts});
    }
    if (const std::vector<std::string>& mended = Preferences::MendedParts(); !mended.empty())
        notices.push_back({Localization::Text("popup_career_mended_title"),
                           {},
                           "mended " + kept,
                           [kept] {
                               return Substitute(Localization::Text("popup_career_mended_text"),
                                                 {FewOf(Preferences::MendedParts()), kept});
                           },
                           &mended});
    if (!atBound.empty())
        notices.push_back({Localization::Text("popup_career_at_bound_title"),
                           {},
                           "at bound " + kept,
                           [kept] {
                               return Substitute(Localization::Text("popup_career_at_bound_text"),
                                                 {FewOf(Preferences::PutAtBoundParts()), kept});
                           },
                           &atBound});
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
    std::erase_if(m_toldParts, [this](const auto& told) { return !IsTold(told.first); });
    const auto untold =
        std::ranges::find_if(notices, [this](const Notice& notice) { return !IsTold(notice.cause, notice.parts); });
    if (untold == notices.end() || !PopUpController::Exists() || PopUpController::IsShowing())
        return;
    // A screen that keeps pointers away, such as one that must be answered first, would leave this one unanswerable.
    if (Gui::SpriteInput().IsBlocked() || IsInSession())
        return;
    m_shown = untold->cause;
    m_shownParts = untold->parts ? *untold->parts : std::vector<std::string>();
    PopUpController::Require().ShowSmallInfoPopup(untold->makeBody ? untold->makeBody() : untold->body, untold->title,
                                                  this, "OnDismissed");
    m_onScreen = true;
}

bool UnsavedCareerNotice::HasUntold() const {
    return m_onScreen || std::ranges::any_of(WhatToTell(), [this](const Notice& notice) {
               return !IsTold(notice.cause, notice.parts);
           });
}

bool UnsavedCareerNotice::IsTold(const std::string& cause) const {
    return std::ranges::find(m_told, cause) != m_told.end();
}

bool UnsavedCareerNotice::IsTold(const std::string& cause, const std::vector<std::string>* parts) const {
    if (!IsTold(cause) || !parts)
        return IsTold(cause);
    const auto told = m_toldParts.find(cause);
    return told != m_toldParts.end() &&
           std::ranges::all_of(*parts, [&](const std::string& part) { return told->second.contains(part); });
}

void UnsavedCareerNotice::OnDismissed() {
    if (!IsTold(m_shown))
        m_told.push_back(m_shown);
    m_toldParts[m_shown].insert(m_shownParts.begin(), m_shownParts.end());
    m_onScreen = false;
}

void UnsavedCareerNotice::OnLevelLoaded() {
    if (std::exchange(m_onScreen, false) && PopUpController::IsShowing())
        PopUpController::Require().HidePopup();
}

} // namespace TQ_SnowboardGame::UI
