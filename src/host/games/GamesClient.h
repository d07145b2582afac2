#pragma once

#include <cstdint>

#include "engine/core/Preferences.h"
#include "engine/scene/Engine.h"
#include "host/games/GamesRecords.h"

enum class GamesScreenStatus { Valid = 1, NotAuthorized = -3 };

inline EnumNames DescribeEnum(GamesScreenStatus) {
    using enum GamesScreenStatus;
    return {{"Valid", Valid}, {"NotAuthorized", NotAuthorized}};
}

/// A games service with one local player, whose best scores and achievements are kept in the data folder. A game that
/// another holds the data folder against has every report refused. Records are kept as the career is: a value that
/// cannot be used costs only itself, and the file is copied before a save leaves it out; a damaged file is set aside
/// under a name that no earlier copy has; a report that cannot be saved is kept, and saved with the next.
/// Every answer comes on a later frame, and not at all when its `owner` is gone by then.
class GamesClient : public System {
public:
    using OnResult = std::function<void(bool succeeded)>;
    using OnScreenClosed = std::function<void(GamesScreenStatus)>;

    static GamesClient& Instance() { return Engine::Get<GamesClient>(); }

    /// Sets the client up and reads the player's records. Nobody can sign in before.
    void Initialize(bool savedGamesEnabled);
    bool HasSavedGames() const { return m_hasSavedGames; }
    void SetDebugLogEnabled(bool enabled) { m_logsCalls = enabled; }

    void Authenticate(const Object& owner, OnResult onResult);
    void SignOut() { m_isAuthenticated = false; }
    bool IsAuthenticated() const { return m_isAuthenticated; }
    std::string DisplayName() const;

    void ReportScore(const Object& owner, const std::string& board, std::int64_t score, OnResult onResult);
    /// 100 unlocks the achievement. Progress never goes down.
    void ReportProgress(const Object& owner, const std::string& achievement, int percent, OnResult onResult);
    void IncrementAchievement(const Object& owner, const std::string& achievement, std::int64_t steps,
                              OnResult onResult);

    /// Why the last records save failed; none once one has worked.
    const std::optional<Preferences::Failure>& SaveFailure() const { return m_saveFailure; }
    /// Where the records are kept, for messages.
    static std::string RecordsPath();

    void ShowLeaderboard(const Object& owner, const std::string& board, OnScreenClosed onClosed);
    void ShowAchievements(const Object& owner, OnScreenClosed onClosed);

private:
    void ReadRecordsFile();
    void Report(const Object& owner, std::function<void(GamesRecords&)> change, OnResult onResult);
    void ShowScreen(const Object& owner, std::string title, std::string text, OnScreenClosed onClosed);

    GamesRecords m_records;
    bool m_replacesRecords = false; ///< they were read, or written since: records that come where there were none stay
    /// Why the file there must not be replaced: it could be neither set aside nor copied.
    std::optional<Preferences::Failure> m_refusal;
    std::optional<Preferences::Failure> m_saveFailure;
    bool m_isInitialized = false;
    bool m_isAuthenticated = false;
    bool m_hasSavedGames = false;
    bool m_logsCalls = false;
};
