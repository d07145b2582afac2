#include "server/web/SqlDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>
#include <sys/stat.h>

#include <fmt/core.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace {

constexpr std::chrono::milliseconds kMostWait{2000};
constexpr std::chrono::milliseconds kWaitStep{10};

int Bind(sqlite3_stmt* statement, int index, const SqlDatabase::Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement, index, *integer);
    }
    // A null pointer would bind NULL instead of the empty text.
    const std::string_view text = std::get<std::string_view>(value);
    return sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                             SQLITE_STATIC);
}

/// Beside the database, which file its write-ahead log belongs to.
constexpr std::string_view kLogOwner = "-wal-owner";

/// Tells a file from one that takes its name later, even one given the number of a file removed before, and stays the
/// same across restarts and mounts; empty when there is no file.
std::string IdentityOf(int at, const std::string& path) {
    struct statx about {};
    if (statx(at, path.c_str(), 0, STATX_INO | STATX_BTIME, &about) != 0)
        return {};
    const bool hasBirth = (about.stx_mask & STATX_BTIME) != 0;
    return fmt::format("{} {}.{}", about.stx_ino, hasBirth ? about.stx_btime.tv_sec : 0,
                       hasBirth ? about.stx_btime.tv_nsec : 0);
}

std::string IdentityOf(const std::string& path) {
    return IdentityOf(AT_FDCWD, path);
}

/// Whether the path names the open folder.
bool Names(const std::string& path, int folder) {
    struct stat named {};
    struct stat opened {};
    return stat(path.c_str(), &named) == 0 && fstat(folder, &opened) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

/// The database file and the folder in which the files kept beside it are reached: the folder held, where it is open,
/// wherever its path leads by then, or else the file's own by its path.
struct Beside {
    Files::Folder folder;
    std::string name; ///< of the file in the folder
    /// A name beside the file, as the calls that take a folder's descriptor take it.
    std::string operator()(std::string_view suffix) const {
        return (folder.descriptor >= 0 ? name : folder.path + '/' + name) + std::string(suffix);
    }
    int At() const { return folder.descriptor >= 0 ? folder.descriptor : AT_FDCWD; }
    /// In messages.
    std::string PathOf(std::string_view suffix) const { return folder.path + '/' + name + std::string(suffix); }
};

/// Empty when it is not known.
std::string LogOwnerOf(const Beside& file) {
    const Files::Result<std::string> owner = Files::Read(file.folder, file.name + std::string(kLogOwner), 256);
    return owner ? *owner : std::string();
}

/// 0, or the cause: EEXIST where `to` is taken.
int RenameUnlessTaken(int at, const std::string& from, const std::string& to) {
    if (renameat2(at, from.c_str(), at, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    // Some file systems, such as NFS, cannot rename so: there, only a name taken between the look and the rename, by
    // another server started at the same moment, is written over.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    if (struct stat facts{}; fstatat(at, to.c_str(), &facts, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    return renameat(at, from.c_str(), at, to.c_str()) == 0 ? 0 : errno;
}

/// SQLite keeps the write-ahead log under the database's name, so a log left by a process that ended without closing
/// the database holds pages of the file open then; laid over a file that has taken the name since, or over a new one
/// where there is none now, it would mix the two. Such a log is set aside under a name of its own, with its index. A
/// log whose owner is not known is the file's own.
void SetAsideLogOfAnotherFile(const Beside& file) {
    const std::string owner = LogOwnerOf(file);
    struct stat log {};
    // An empty log is the one left by a clean close after the file was replaced, which writes nothing over it.
    if (owner.empty() || fstatat(file.At(), file("-wal").c_str(), &log, 0) != 0 || log.st_size == 0 ||
        owner == IdentityOf(file.At(), file("")))
        return;
    // A log set aside before is never written over: each takes the first name that is free.
    std::string aside = "-wal-of-a-replaced-file";
    for (int number = 2, cause = 0; (cause = RenameUnlessTaken(file.At(), file("-wal"), file(aside))) != 0; ++number) {
        if (cause != EEXIST)
            throw std::runtime_error(fmt::format("Cannot set aside {}, which belongs to a file that another program "
                                                 "replaced: {}",
                                                 file.PathOf("-wal"), Files::CauseOf(cause)));
        aside = fmt::format("-wal-of-a-replaced-file-{}", number);
    }
    unlinkat(file.At(), file("-shm").c_str(), 0);
    Log::Error("{} was left by a database file that another program replaced since, and is set aside as {}, so that "
               "it is not laid over the file there now.",
               file.PathOf("-wal"), file.PathOf(aside));
}

/// Written only when it changes, and always beside the database: a link found under its name is replaced, never
/// written through.
void KeepLogOwner(const Beside& file) {
    const std::string identity = IdentityOf(file.At(), file(""));
    if (!identity.empty() && LogOwnerOf(file) != identity)
        (void)Files::WriteAtomically(file.folder, file.name + std::string(kLogOwner), identity, Files::IfThere::Replace,
                                     Files::AtALink::WriteName);
}

} // namespace

std::int64_t SqlDatabase::Row::Integer(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

std::string SqlDatabase::Row::Text(int column) const {
    const unsigned char* text = sqlite3_column_text(m_statement, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

SqlDatabase::SqlDatabase(const std::string& path, std::function<bool()> isGivenUp, const Files::Folder& folder)
    : m_isGivenUp(std::move(isGivenUp)), m_path(path) {
    // SQLite opens the file by its path, which a folder put in place of the one held meanwhile would take: a database
    // there is neither made nor written.
    if (folder.descriptor >= 0 && !Names(std::filesystem::path(path).parent_path(), folder.descriptor))
        throw std::runtime_error(fmt::format("Cannot open {}: {} is no longer the folder opened.", path, folder.path));
    if (sqlite3_open(path.c_str(), &m_connection) != SQLITE_OK) {
        const std::string reason = sqlite3_errmsg(m_connection);
        sqlite3_close(m_connection);
        throw std::runtime_error("Cannot open " + path + ": " + reason);
    }
    // SQLite names its logs after the file that a link under the path leads to, and opens them only at the first
    // statement.
    const std::string file = sqlite3_db_filename(m_connection, "main");
    const std::filesystem::path named(file);
    const Beside beside{.folder = folder.descriptor >= 0
                                      ? Files::Folder{.descriptor = folder.descriptor, .path = folder.path}
                                      : Files::Folder{.path = named.parent_path()},
                        .name = named.filename()};
    // Where the path came to name another folder as it was opened, the file opened is not the one beside the others.
    const std::string opened = IdentityOf(file);
    if (folder.descriptor >= 0 && (opened.empty() || opened != IdentityOf(beside.At(), beside("")))) {
        sqlite3_close(m_connection);
        throw std::runtime_error(fmt::format("Cannot open {}: {} is no longer the folder opened.", path, folder.path));
    }
    try {
        SetAsideLogOfAnotherFile(beside);
    } catch (...) {
        sqlite3_close(m_connection);
        throw;
    }
    KeepLogOwner(beside);
    // Of the file opened, which the name given may no longer lead to by now.
    m_identity = IdentityOf(file);
    sqlite3_busy_handler(
        m_connection,
        [](void* isGivenUp, int steps) {
            const auto& givenUp = *static_cast<const std::function<bool()>*>(isGivenUp);
            if (steps * kWaitStep >= kMostWait || (givenUp && givenUp()))
                return 0;
            std::this_thread::sleep_for(kWaitStep);
            return 1;
        },
        &m_isGivenUp);
}

SqlDatabase::~SqlDatabase() {
    // The write-ahead log is kept under the path's name, so what it holds for the file opened would be laid over the
    // one that the path names now, the next time that is opened: it is emptied into the file opened first.
    if (IsMoved())
        sqlite3_exec(m_connection, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_close(m_connection);
}

void SqlDatabase::RunScript(const char* sql) {
    for (const char* rest = sql; *rest != '\0';) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(m_connection, rest, -1, &statement, &rest));
        // None where only space or a comment is left.
        if (statement == nullptr)
            continue;
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
        Step(statement, {});
    }
}

void SqlDatabase::Run(const char* sql, Parameters parameters, const std::function<void(const Row&)>& onRow) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(m_connection, sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);

    int index = 1;
    for (const Value& value : parameters) {
        Check(Bind(statement, index++, value));
    }
    Step(statement, onRow);
}

void SqlDatabase::Step(sqlite3_stmt* statement, const std::function<void(const Row&)>& onRow) {
    // A write outside a transaction is its own: it is refused as one is, and not told as kept where the file was
    // replaced while it ran.
    const bool isOutsideTransaction = sqlite3_get_autocommit(m_connection) != 0;
    // SQLite may roll the whole transaction back on some errors, such as a full disk, even in a part of it that the
    // work caught: what came after would be kept on its own, while the transaction is told as failed.
    if (isOutsideTransaction && m_transactions > 0)
        throw std::runtime_error("The database undid the whole transaction on an error: nothing of it is kept");
    const bool isOwnTransaction = isOutsideTransaction && sqlite3_stmt_readonly(statement) == 0;
    if (isOwnTransaction)
        ThrowIfReplaced();

    int status = sqlite3_step(statement);
    for (; status == SQLITE_ROW; status = sqlite3_step(statement)) {
        if (onRow) {
            onRow(Row(statement));
        }
    }
    Check(status);
    // A statement that begins a transaction, as InTransaction's does, has written nothing yet, and a throw here would
    // leave the transaction open, to take in, unlooked at, whatever is run next.
    if (isOwnTransaction && sqlite3_get_autocommit(m_connection) != 0)
        ThrowIfReplaced();
}

std::int64_t SqlDatabase::LastInsertId() const {
    return sqlite3_last_insert_rowid(m_connection);
}

void SqlDatabase::InTransaction(const std::function<void()>& work) {
    const bool isInner = sqlite3_get_autocommit(m_connection) == 0;
    RunScript(isInner ? "SAVEPOINT inner" : "BEGIN IMMEDIATE");
    ++m_transactions;
    try {
        // Looked at with the write lock held, so that no writer of ours comes between the look and the write.
        if (!isInner)
            ThrowIfReplaced();
        work();
        RunScript(isInner ? "RELEASE inner" : "COMMIT");
        --m_transactions;
    } catch (...) {
        --m_transactions;
        sqlite3_exec(m_connection, isInner ? "ROLLBACK TO inner; RELEASE inner" : "ROLLBACK", nullptr, nullptr,
                     nullptr);
        throw;
    }
    // The file may have been replaced while the work ran: then what it wrote went into a file that the path no longer
    // names, and is not to be told as kept.
    if (!isInner)
        ThrowIfReplaced();
}

bool SqlDatabase::IsMoved() const {
    int isMoved = 0;
    // SQLite compares the file that it holds open with the one that the path it reached names now; a link under the
    // name given, replaced or led elsewhere, is told by the file that the name leads to.
    return (sqlite3_file_control(m_connection, "main", SQLITE_FCNTL_HAS_MOVED, &isMoved) == SQLITE_OK &&
            isMoved != 0) ||
           IdentityOf(m_path) != m_identity;
}

void SqlDatabase::ThrowIfReplaced() const {
    if (IsMoved())
        throw Replaced(fmt::format("The database {} is no longer the file that was opened: another program moved, "
                                   "removed or replaced it",
                                   sqlite3_db_filename(m_connection, "main")));
}

std::int64_t SqlDatabase::DataVersion() {
    std::int64_t version = 0;
    Run("PRAGMA data_version", {}, [&](const Row& row) { version = row.Integer(0); });
    return version;
}

void SqlDatabase::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) {
        throw std::runtime_error(std::string("Database error: ") + sqlite3_errmsg(m_connection));
    }
}
