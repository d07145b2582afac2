#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Files.h"

struct sqlite3;
struct sqlite3_stmt;

/// One connection to an SQLite file. Values reach a statement only as bound parameters.
/// Every failure throws std::runtime_error. Not for use from two threads at once.
class SqlDatabase {
public:
    /// Thrown where the file was to be written while its path names another file than the one opened, or none.
    struct Replaced : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    using Value = std::variant<std::int64_t, std::string_view>;
    using Parameters = std::initializer_list<Value>;

    /// A result row, valid during the call that receives it.
    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : m_statement(statement) {}

        std::int64_t Integer(int column) const;
        std::string Text(int column) const;

    private:
        sqlite3_stmt* m_statement;
    };

    /// While another process holds the database, a statement waits for it two seconds at most, and no longer once
    /// `isGivenUp` is true, if it is given. It is called on the thread that runs the statement. Keeps beside the file a
    /// record of which file its write-ahead log belongs to, and sets aside a log that a process which ended without
    /// closing left there for another file, which the path named then. Where `folder` is open, that record is written,
    /// and such a log set aside, only in it, which must be the folder of the file that the path leads to, wherever its
    /// path leads by then; where the path no longer leads into it, nothing is opened, made or written, and that throws
    /// std::runtime_error.
    explicit SqlDatabase(const std::string& path, std::function<bool()> isGivenUp = {},
                         const Files::Folder& folder = {});
    ~SqlDatabase();
    SqlDatabase(const SqlDatabase&) = delete;
    SqlDatabase& operator=(const SqlDatabase&) = delete;

    /// Runs any number of statements that take no parameters, each as Run does.
    void RunScript(const char* sql);

    /// A statement that writes, outside a transaction, throws Replaced as InTransaction does: before it writes, and
    /// after, where the file was replaced while it ran. A transaction is made with InTransaction: one that a statement
    /// begins is not looked at.
    void Run(const char* sql, Parameters parameters, const std::function<void(const Row&)>& onRow = {});

    /// Of the row that the connection inserted last.
    std::int64_t LastInsertId() const;

    /// Keeps all of what `work` writes or, when it throws, none of it. Inside another, it is a part of that one: what
    /// it keeps is kept once the outer one is, and only the outer one looks at the file. The outer one holds the write
    /// lock throughout, and throws Replaced where the file opened is no longer the one that its path names: before the
    /// work, having written nothing, or once it has committed, since what it kept then is in a file that the path no
    /// longer names. Where an error undid the whole of the outer one, as SQLite may on a full disk or an I/O error,
    /// even one that `work` or an inner one caught, every statement after it throws, and so does the outer one.
    void InTransaction(const std::function<void()>& work);

    /// Throws Replaced where the path names another file than the one opened, or none: the file was moved, removed or
    /// replaced.
    void ThrowIfReplaced() const;
    /// Changes whenever another connection, of this process or another, has committed to the file.
    std::int64_t DataVersion();

private:
    /// Every statement, of a script or not, is run here.
    void Step(sqlite3_stmt* statement, const std::function<void(const Row&)>& onRow);
    void Check(int status) const;
    bool IsMoved() const;

    sqlite3* m_connection = nullptr;
    int m_transactions = 0; ///< of InTransaction, open, the outer one and those inside it
    std::function<bool()> m_isGivenUp;
    std::string m_path;     ///< as given, which may be a link: SQLite watches only the file that it leads to
    std::string m_identity; ///< of the file that `m_path` led to when it was opened
};
