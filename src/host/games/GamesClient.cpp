#include "host/games/GamesClient.h"

#include "engine/core/FileCopies.h"
#include "engine/core/Files.h"
#include "engine/core/Localization.h"
#include "engine/core/Preferences.h"
#include "engine/core/Settings.h"
#include "engine/core/Text.h"
#include "host/HostFaults.h"
#include "host/HostFolders.h"
#include "host/UiThread.h"
#include "host/overlay/SystemOverlay.h"

namespace {

constexpr int kUnlockedPercent = 100;
/// Records of thousands of boards and achievements take less than a megabyte.
constexpr std::size_t kMostRecordsBytes = 16 << 20;
/// A tool that puts a bad value back before each start would otherwise leave one more copy each time.
constexpr int kMostRecordsCopies = 5;
/// Damaged records are never replaced; once there are as many, the file stays where it is and nothing is saved over it.
constexpr int kMostDamagedRecords = 100;

const std::string kRecordsFile = HostFolders::kGamesService + "/records.json";

} // namespace

std::string GamesClient::RecordsPath() {
    return Files::DataFolder() + '/' + kRecordsFile;
}

void GamesClient::Initialize(bool savedGamesEnabled) {
    m_isInitialized = true;
    m_hasSavedGames = savedGamesEnabled;
    ReadRecordsFile();
}

void GamesClient::ReadRecordsFile() {
    m_records = {};
    m_refusal = {};
    const Files::Result<std::string> text = Preferences::ReadFile(kRecordsFile, kMostRecordsBytes);
    m_replacesRecords = text.has_value();
    if (!text)
        return;
    // A game that another one shuts out reads them, and leaves setting aside and copying to that one. Where a link
    // repointed since they were read leads elsewhere, nothing of them is there: they are neither set aside nor copied,
    // and nothing is saved over them.
    const Files::Result<Files::Folder> writable = Preferences::FolderReadFrom(kRecordsFile);
    const bool isElsewhere = !writable && writable.Why().Code() == Files::kNotHeld;
    RecordsReading reading;
    try {
        reading = ReadRecords(*text);
    } catch (const ContentError& error) {
        m_replacesRecords = false;
        const Files::Result<std::string> aside =
            writable ? Files::SetAside(*writable, kRecordsFile, {".damaged", kMostDamagedRecords}) : writable.Why();
        if (writable && !aside)
            m_refusal = aside.Why();
        Log::Warning("{} is damaged ({}){}", RecordsPath(), error.what(),
                     aside ? fmt::format("; it is kept as {}/{}", Files::DataFolder(), *aside) : "");
        return;
    }
    m_records = std::move(reading.records);
    if (reading.setAside.empty() || (!writable && !isElsewhere))
        return;
    // The next save leaves out what was set aside, so what was read is kept first, or nothing is saved over it.
    const Files::Result<std::string> copy =
        writable ? Files::KeepCopy(*writable, kRecordsFile, *text, {".backup", kMostRecordsCopies}, kMostRecordsBytes)
                 : writable.Why();
    if (!copy)
        m_refusal = copy.Why();
    Log::Warning("{}: {} cannot be used and is set aside; what was read is kept in {}", RecordsPath(),
                 Join(reading.setAside, ", "), copy ? Files::DataFolder() + '/' + *copy : RecordsPath());
}

void GamesClient::Authenticate(const Object& owner, OnResult onResult) {
    UiThread::Post(owner, [this, onResult = std::move(onResult)] {
        m_isAuthenticated = m_isInitialized && !HostFaults::Happens(HostFault::SignInRefused);
        if (m_logsCalls)
            Log::Info("Games service: sign-in {}.", m_isAuthenticated ? "accepted" : "refused");
        onResult(m_isAuthenticated);
    });
}

std::string GamesClient::DisplayName() const {
    return Settings::Get("device.playerAlias").AsString();
}

void GamesClient::ReportScore(const Object& owner, const std::string& board, std::int64_t score, OnResult onResult) {
    const auto keepBest = [board, score](GamesRecords& records) {
        std::int64_t& best = records.bestScores.try_emplace(board, score).first->second;
        best = std::max(best, score);
    };
    Report(owner, keepBest, std::move(onResult));
}

void GamesClient::ReportProgress(const Object& owner, const std::string& achievement, int percent, OnResult onResult) {
    const auto advance = [achievement, percent](GamesRecords& records) {
        records.percentages[achievement] = std::max(records.percentages[achievement], percent);
    };
    Report(owner, advance, std::move(onResult));
}

void GamesClient::IncrementAchievement(const Object& owner, const std::string& achievement, std::int64_t steps,
                                       OnResult onResult) {
    const auto add = [achievement, steps](GamesRecords& records) { records.steps[achievement] += steps; };
    Report(owner, add, std::move(onResult));
}

void GamesClient::Report(const Object& owner, std::function<void(GamesRecords&)> change, OnResult onResult) {
    const bool isAccepted = m_isAuthenticated && !HostFaults::Happens(HostFault::ReportRefused);
    if (!isAccepted) {
        UiThread::Post(owner, [onResult = std::move(onResult)] { onResult(false); });
        return;
    }
    change(m_records);
    // The records are written whole, so only into the folder that this game holds, which no other game writes, and
    // over no records but those that it read or wrote (see Preferences::WriteFile). What cannot be written now goes
    // with the next report.
    if (m_refusal)
        m_saveFailure = m_refusal;
    else
        m_saveFailure = Preferences::WriteFile(kRecordsFile, RecordsText(m_records),
                                               m_replacesRecords ? Files::IfThere::Replace : Files::IfThere::Keep)
                            .Failed();
    const bool succeeded = !m_saveFailure;
    if (succeeded)
        m_replacesRecords = true;
    UiThread::Post(owner, [succeeded, onResult = std::move(onResult)] { onResult(succeeded); });
}

void GamesClient::ShowLeaderboard(const Object& owner, const std::string& board, OnScreenClosed onClosed) {
    const auto best = m_records.bestScores.find(board);
    const std::string text = best == m_records.bestScores.end()
                                 ? Localization::Text("host_no_score")
                                 : fmt::format("1.  {}  {}", DisplayName(), Localization::Grouped(best->second));
    ShowScreen(owner, Localization::Text("host_leaderboard"), text, std::move(onClosed));
}

void GamesClient::ShowAchievements(const Object& owner, OnScreenClosed onClosed) {
    const auto unlocked = std::ranges::count_if(m_records.percentages,
                                                [](const auto& entry) { return entry.second >= kUnlockedPercent; });
    const std::string text = Substitute(Localization::Text("host_unlocked"), {std::to_string(unlocked)});
    ShowScreen(owner, Localization::Text("host_achievements"), text, std::move(onClosed));
}

void GamesClient::ShowScreen(const Object& owner, std::string title, std::string text, OnScreenClosed onClosed) {
    if (!m_isAuthenticated || HostFaults::Happens(HostFault::AuthorisationLost)) {
        SignOut();
        UiThread::Post(owner, [onClosed = std::move(onClosed)] { onClosed(GamesScreenStatus::NotAuthorized); });
        return;
    }
    const auto answer = [owner = Handle<const Object>(&owner), onClosed = std::move(onClosed)](bool) {
        if (owner)
            onClosed(GamesScreenStatus::Valid);
    };
    SystemOverlay::ShowDialog({.title = std::move(title),
                               .message = std::move(text),
                               .accept = Localization::Text("host_ok"),
                               .onClosed = answer});
}
