#pragma once

#include "server/web/BoardRanks.h"
#include "server/web/SqlDatabase.h"
#include "server/web/WebRequests.h"

#include <functional>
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

/// Everything that the web service remembers. What is written outside a batch has reached the disk when the call
/// returns; what is written in one, when the batch returns. Not for use from two threads at once.
class WebStore {
public:
    static constexpr std::int64_t kBoardRows = 15; ///< as many as the leaderboard screen shows

    /// While another process holds the database, a call waits for it no longer once `isGivenUp` is true; nor does it
    /// go on reading the order anew, and then it throws std::runtime_error.
    /// The files beside the database are written through `folder`, where it is open (see SqlDatabase).
    explicit WebStore(const std::string& path, std::function<bool()> isGivenUp = {}, const Files::Folder& folder = {});

    /// Reads the order of every board, which takes about a second for each million rows, unless `isToStop` becomes
    /// true first: then it returns false, and the order is still to be read. It is read again wherever another program
    /// has written to the database since.
    bool ReadOrder(const std::function<bool()>& isToStop = {});

    /// Throws SqlDatabase::Replaced when the file opened is no longer the one that its path names.
    void CheckFile() const;

    /// Keeps all of what `work` writes, in one commit, or, when it throws, none of it.
    void InBatch(const std::function<void()>& work);

    /// Files the three figures of a post on the track's, the combo and the career board,
    /// wherever they beat the device's best.
    void PostScores(const LeaderboardRequest& post);

    /// Best first; of equal scores, the one reached first. Costs as much at the bottom of the board as at the top.
    BoardView ReadBoard(const LeaderboardRequest& request);

    void SaveEmail(const EmailRequest& request);
    void SavePushToken(std::string_view appName, std::string_view mode, const PushRequest& request);

    /// Returns how many different devices have been counted, this one included. The count is kept beside the devices,
    /// also when another program adds or removes some, so it costs as much with millions of them as with a few.
    std::int64_t CountDevice(std::string_view deviceId);

private:
    /// A row that a batch added to the order or removed from it, to be undone when the batch is.
    struct Change {
        std::string board;
        std::int64_t score;
        std::int64_t id;
        bool isAdded;
    };

    /// Reads the order anew when it was never read or another program has written to the table since.
    void KeepOrderAsTableStands();
    void Add(std::string_view board, std::int64_t score, std::int64_t id);
    void Remove(std::string_view board, std::int64_t score, std::int64_t id);
    void KeepBest(std::string_view board, std::int64_t score, const LeaderboardRequest& post);

    std::function<bool()> m_isGivenUp;
    SqlDatabase m_database;
    BoardRanks m_ranks; ///< as the table stands, also within a batch, once m_isOrdered
    bool m_isOrdered = false;
    std::int64_t m_orderVersion = 0; ///< the database's data version when the order was read
    std::vector<Change> m_changes;   ///< of the batches under way
    int m_batchDepth = 0;            ///< how many batches are under way, one inside the other
};
