#include "server/web/WebStore.h"

#include <optional>

namespace {

// A bettered score is deleted and inserted anew, so `id` orders equal scores by when they were reached.
constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    CREATE TABLE IF NOT EXISTS scores (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        board TEXT NOT NULL, device TEXT NOT NULL, score INTEGER NOT NULL,
        name TEXT NOT NULL, date TEXT NOT NULL, rider TEXT NOT NULL,
        UNIQUE (board, device));
    CREATE INDEX IF NOT EXISTS ranking ON scores (board, score DESC, id);
    CREATE TABLE IF NOT EXISTS emails (
        device TEXT PRIMARY KEY, email TEXT NOT NULL, social_email TEXT NOT NULL, date TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS push_tokens (
        device TEXT NOT NULL, app TEXT NOT NULL, mode TEXT NOT NULL, sender TEXT NOT NULL, token TEXT NOT NULL,
        model TEXT NOT NULL, date TEXT NOT NULL, system TEXT NOT NULL,
        PRIMARY KEY (device, app));
    CREATE TABLE IF NOT EXISTS devices (device TEXT PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS device_count (devices INTEGER NOT NULL);
)";

// The device count is kept by the database itself, whichever program adds or removes a device. SQLite fires no trigger
// for a row that a REPLACE removes, so a device that is there already is never written again: an INSERT of it, or an
// UPDATE onto it, leaves it as it is. A program that drops a trigger, or renames the table (its triggers go with it),
// leaves the count untrue, so at each start the triggers are made anew on the table and the devices counted once.
constexpr const char* kDeviceCount = R"(
    DROP TRIGGER IF EXISTS device_kept;
    DROP TRIGGER IF EXISTS device_kept_apart;
    DROP TRIGGER IF EXISTS device_added;
    DROP TRIGGER IF EXISTS device_removed;
    CREATE TRIGGER device_kept BEFORE INSERT ON devices
        WHEN EXISTS (SELECT 1 FROM devices WHERE device = NEW.device) BEGIN
        SELECT RAISE(IGNORE);
    END;
    CREATE TRIGGER device_kept_apart BEFORE UPDATE OF device ON devices
        WHEN NEW.device IS NOT OLD.device AND EXISTS (SELECT 1 FROM devices WHERE device = NEW.device) BEGIN
        SELECT RAISE(IGNORE);
    END;
    CREATE TRIGGER device_added AFTER INSERT ON devices BEGIN
        UPDATE device_count SET devices = devices + 1;
    END;
    CREATE TRIGGER device_removed AFTER DELETE ON devices BEGIN
        UPDATE device_count SET devices = devices - 1;
    END;
    DELETE FROM device_count;
    INSERT INTO device_count SELECT COUNT(*) FROM devices;
)";

std::string BoardName(BoardKind kind, const std::string& track) {
    switch (kind) {
    case BoardKind::Combo: return "combo";
    case BoardKind::Career: return "career";
    case BoardKind::Score: break;
    }
    return "score/" + track;
}

} // namespace

WebStore::WebStore(const std::string& path, std::function<bool()> isGivenUp, const Files::Folder& folder)
    : m_isGivenUp(isGivenUp), m_database(path, std::move(isGivenUp), folder) {
    m_database.RunScript(kSchema);
    // About 0.2 s on 5 million devices, beside the second for each million scores that the order takes to read.
    m_database.InTransaction([&] { m_database.RunScript(kDeviceCount); });
}

bool WebStore::ReadOrder(const std::function<bool()>& isToStop) {
    struct Stopped {};
    // Often enough to stop within a small part of a second, and seldom enough to cost nothing.
    constexpr std::int64_t kRowsBetweenLooks = 1 << 16;
    std::int64_t rows = 0;
    m_ranks.Clear();
    m_isOrdered = false;
    // Taken first, so that a commit that comes while the rows are read is noticed at the next look.
    m_orderVersion = m_database.DataVersion();
    try {
        m_database.Run("SELECT board, score, id FROM scores", {}, [&](const SqlDatabase::Row& row) {
            if (isToStop && ++rows % kRowsBetweenLooks == 0 && isToStop())
                throw Stopped();
            m_ranks.Add(row.Text(0), row.Integer(1), row.Integer(2));
        });
    } catch (const Stopped&) {
        m_ranks.Clear();
        return false;
    }
    m_isOrdered = true;
    return true;
}

void WebStore::CheckFile() const {
    m_database.ThrowIfReplaced();
}

void WebStore::KeepOrderAsTableStands() {
    // While a batch holds the write lock nobody else commits, so the order is never read anew under its changes.
    // Another program's every commit has it read again, at about a second for each million rows, which a stop does
    // not wait for.
    if ((!m_isOrdered || m_database.DataVersion() != m_orderVersion) && !ReadOrder(m_isGivenUp))
        throw std::runtime_error("The order of the boards was not read again, since the server stops");
}

void WebStore::InBatch(const std::function<void()>& work) {
    const std::size_t kept = m_changes.size();
    ++m_batchDepth;
    try {
        m_database.InTransaction(work);
        --m_batchDepth;
    } catch (...) {
        --m_batchDepth;
        // The order holds rows that the table has not kept, and lacks rows that it has.
        for (std::size_t change = m_changes.size(); change > kept; --change) {
            const Change& undone = m_changes[change - 1];
            if (undone.isAdded)
                m_ranks.Remove(undone.board, undone.score, undone.id);
            else
                m_ranks.Add(undone.board, undone.score, undone.id);
        }
        m_changes.resize(kept);
        throw;
    }
    if (m_batchDepth == 0)
        m_changes.clear();
}

void WebStore::Add(std::string_view board, std::int64_t score, std::int64_t id) {
    m_ranks.Add(board, score, id);
    m_changes.push_back({std::string(board), score, id, true});
}

void WebStore::Remove(std::string_view board, std::int64_t score, std::int64_t id) {
    m_ranks.Remove(board, score, id);
    m_changes.push_back({std::string(board), score, id, false});
}

void WebStore::PostScores(const LeaderboardRequest& post) {
    KeepOrderAsTableStands();
    InBatch([&] {
        KeepBest(BoardName(BoardKind::Score, post.track), post.score, post);
        KeepBest(BoardName(BoardKind::Combo, post.track), post.combo, post);
        KeepBest(BoardName(BoardKind::Career, post.track), post.career, post);
    });
}

void WebStore::KeepBest(std::string_view board, std::int64_t score, const LeaderboardRequest& post) {
    std::optional<std::pair<std::int64_t, std::int64_t>> best;
    m_database.Run("SELECT score, id FROM scores WHERE board = ? AND device = ?", {board, post.deviceId},
                   [&](const SqlDatabase::Row& row) { best.emplace(row.Integer(0), row.Integer(1)); });
    if (score == 0 || (best && best->first >= score))
        return;
    if (best) {
        m_database.Run("DELETE FROM scores WHERE id = ?", {best->second});
        Remove(board, best->first, best->second);
    }
    m_database.Run("INSERT INTO scores (board, device, score, name, date, rider) VALUES (?, ?, ?, ?, ?, ?)",
                   {board, post.deviceId, score, post.playerName, post.date, post.rider});
    Add(board, score, m_database.LastInsertId());
}

BoardView WebStore::ReadBoard(const LeaderboardRequest& request) {
    KeepOrderAsTableStands();
    const std::string board = BoardName(request.board, request.track);
    BoardView view;

    m_database.Run("SELECT name, score, date, rider FROM scores WHERE board = ? ORDER BY score DESC, id LIMIT ?",
                   {board, kBoardRows}, [&](const SqlDatabase::Row& row) {
                       view.rows.push_back({row.Text(0), row.Integer(1), row.Text(2), row.Text(3)});
                   });
    m_database.Run(
        "SELECT score, id FROM scores WHERE board = ? AND device = ?", {board, request.deviceId},
        [&](const SqlDatabase::Row& row) { view.rank = m_ranks.Rank(board, row.Integer(0), row.Integer(1)); });
    return view;
}

void WebStore::SaveEmail(const EmailRequest& request) {
    // A request carries one of the two addresses; the other keeps its value.
    m_database.Run(R"(INSERT INTO emails VALUES (?1, ?2, ?3, ?4) ON CONFLICT (device) DO UPDATE SET
                      email = iif(?2 = '', email, ?2), social_email = iif(?3 = '', social_email, ?3), date = ?4)",
                   {request.deviceId, request.email, request.socialEmail, request.date});
}

void WebStore::SavePushToken(std::string_view appName, std::string_view mode, const PushRequest& request) {
    m_database.Run("INSERT OR REPLACE INTO push_tokens VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                   {request.deviceId, appName, mode, request.senderId, request.token, request.deviceModel, request.date,
                    request.operatingSystem});
}

std::int64_t WebStore::CountDevice(std::string_view deviceId) {
    std::int64_t count = 0;
    m_database.InTransaction([&] {
        m_database.Run("INSERT INTO devices VALUES (?) ON CONFLICT DO NOTHING", {deviceId});
        m_database.Run("SELECT devices FROM device_count", {},
                       [&](const SqlDatabase::Row& row) { count = row.Integer(0); });
    });
    return count;
}
