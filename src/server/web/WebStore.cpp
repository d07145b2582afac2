#include "server/web/WebStore.h"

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

WebStore::WebStore(const std::string& path, std::function<bool()> isGivenUp) : m_database(path, std::move(isGivenUp)) {
    m_database.RunScript(kSchema);
}

void WebStore::PostScores(const LeaderboardRequest& post) {
    const std::scoped_lock lock(m_mutex);
    m_database.InTransaction([&] {
        KeepBest(BoardName(BoardKind::Score, post.track), post.score, post);
        KeepBest(BoardName(BoardKind::Combo, post.track), post.combo, post);
        KeepBest(BoardName(BoardKind::Career, post.track), post.career, post);
    });
}

void WebStore::KeepBest(std::string_view board, std::int64_t score, const LeaderboardRequest& post) {
    if (score == 0) {
        return;
    }
    m_database.Run("DELETE FROM scores WHERE board = ? AND device = ? AND score < ?", {board, post.deviceId, score});
    m_database.Run("INSERT OR IGNORE INTO scores (board, device, score, name, date, rider) VALUES (?, ?, ?, ?, ?, ?)",
                   {board, post.deviceId, score, post.playerName, post.date, post.rider});
}

BoardView WebStore::ReadBoard(const LeaderboardRequest& request) {
    const std::string board = BoardName(request.board, request.track);
    BoardView view;

    const std::scoped_lock lock(m_mutex);
    m_database.Run("SELECT name, score, date, rider FROM scores WHERE board = ? ORDER BY score DESC, id LIMIT ?",
                   {board, kBoardRows}, [&](const SqlDatabase::Row& row) {
                       view.rows.push_back({row.Text(0), row.Integer(1), row.Text(2), row.Text(3)});
                   });
    m_database.Run(R"(SELECT COUNT(*) FROM scores own JOIN scores other ON other.board = own.board
                      WHERE own.board = ? AND own.device = ?
                        AND other.score >= own.score AND (other.score > own.score OR other.id <= own.id))",
                   {board, request.deviceId}, [&](const SqlDatabase::Row& row) { view.rank = row.Integer(0); });
    return view;
}

void WebStore::SaveEmail(const EmailRequest& request) {
    // A request carries one of the two addresses; the other keeps its value.
    const std::scoped_lock lock(m_mutex);
    m_database.Run(R"(INSERT INTO emails VALUES (?1, ?2, ?3, ?4) ON CONFLICT (device) DO UPDATE SET
                      email = iif(?2 = '', email, ?2), social_email = iif(?3 = '', social_email, ?3), date = ?4)",
                   {request.deviceId, request.email, request.socialEmail, request.date});
}

void WebStore::SavePushToken(std::string_view appName, std::string_view mode, const PushRequest& request) {
    const std::scoped_lock lock(m_mutex);
    m_database.Run("INSERT OR REPLACE INTO push_tokens VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                   {request.deviceId, appName, mode, request.senderId, request.token, request.deviceModel, request.date,
                    request.operatingSystem});
}

std::int64_t WebStore::CountDevice(std::string_view deviceId) {
    std::int64_t count = 0;
    const std::scoped_lock lock(m_mutex);
    m_database.Run("INSERT OR IGNORE INTO devices VALUES (?)", {deviceId});
    m_database.Run("SELECT COUNT(*) FROM devices", {}, [&](const SqlDatabase::Row& row) { count = row.Integer(0); });
    return count;
}
