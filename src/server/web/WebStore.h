#pragma once

#include "server/web/SqlDatabase.h"
#include "server/web/WebRequests.h"

#include <mutex>
#include <vector>

struct BoardRow {
    std::string playerName;
    std::int64_t score = 0;
    std::string date;
    std::string rider;
};

struct BoardView {
    std::int64_t rank = 0; ///< of the asking device, from 1; 0 when it is not on the board
    std::vector<BoardRow> rows;
};

/// Everything that the web service remembers. A call that returns has reached the disk.
/// Safe to use from several threads.
class WebStore {
public:
    static constexpr std::int64_t kBoardRows = 15; ///< as many as the leaderboard screen shows

    /// While another process holds the database, a call waits for it no longer once `isGivenUp` is true.
    explicit WebStore(const std::string& path, std::function<bool()> isGivenUp = {});

    /// Files the three figures of a post on the track's, the combo and the career board,
    /// wherever they beat the device's best.
    void PostScores(const LeaderboardRequest& post);

    /// Best first; of equal scores, the one reached first.
    BoardView ReadBoard(const LeaderboardRequest& request);

    void SaveEmail(const EmailRequest& request);
    void SavePushToken(std::string_view appName, std::string_view mode, const PushRequest& request);

    /// Returns how many different devices have been counted, this one included.
    std::int64_t CountDevice(std::string_view deviceId);

private:
    void KeepBest(std::string_view board, std::int64_t score, const LeaderboardRequest& post);

    std::mutex m_mutex;
    SqlDatabase m_database;
};
