#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Files {

/// Why a file function failed: the errno of the cause (kNotRegularFile for what is no regular file, and so on), and the
/// cause in words. Its code is never 0: FailureOf is the only way to make one, and gives kNoCause for a code of 0, and
/// neither is changed after, so that nothing that failed can read as having worked.
class Failure {
public:
    int Code() const { return m_code; }
    const std::string& Words() const { return m_words; }

private:
    Failure(int cause, std::string said) : m_code(cause), m_words(std::move(said)) {}
    friend Failure FailureOf(int code);

    int m_code;
    std::string m_words;
};
Failure FailureOf(int code);

/// What a file function gives: its value, or why there is none. Nothing of it is left in errno. A function that has no
/// value to give answers Result<>, which holds one where it worked.
template <class T = std::monostate>
class [[nodiscard]] Result {
public:
    using value_type = T;

    Result() requires std::is_same_v<T, std::monostate> : m_held(std::in_place_index<0>) {}
    Result(T value) : m_held(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : m_held(std::in_place_index<1>, std::move(failure)) {}

    bool has_value() const { return m_held.index() == 0; }
    explicit operator bool() const { return has_value(); }
    /// The value; only where there is one.
    const T& operator*() const& { return std::get<0>(m_held); }
    T& operator*() & { return std::get<0>(m_held); }
    T&& operator*() && { return std::get<0>(std::move(m_held)); }
    const T* operator->() const { return &std::get<0>(m_held); }
    T* operator->() { return &std::get<0>(m_held); }
    template <class Other>
    T value_or(Other&& fallback) const& {
        return has_value() ? **this : static_cast<T>(std::forward<Other>(fallback));
    }
    /// The value, where the cause does not matter to the caller.
    operator std::optional<T>() const& { return has_value() ? std::optional<T>(**this) : std::nullopt; }
    operator std::optional<T>() && {
        return has_value() ? std::optional<T>(std::get<0>(std::move(m_held))) : std::nullopt;
    }

    /// Why there is no value; only where there is none.
    const Failure& Why() const { return std::get<1>(m_held); }
    /// Why there is no value, or nothing where there is one.
    std::optional<Failure> Failed() const { return has_value() ? std::nullopt : std::optional(Why()); }

    /// As values: any two failures are alike, and a value is alike only to a value.
    friend bool operator==(const Result& one, const Result& other) {
        return one.has_value() == other.has_value() && (!one.has_value() || *one == *other);
    }
    friend bool operator==(const Result& one, const std::optional<T>& value) {
        return one.has_value() == value.has_value() && (!value || *one == *value);
    }
    template <class Value>
    requires(!std::same_as<Value, Result> && !std::same_as<Value, std::optional<T>> &&
             std::equality_comparable_with<T, Value>) friend bool
    operator==(const Result& one, const Value& value) {
        return one.has_value() && *one == value;
    }

private:
    std::variant<T, Failure> m_held;
};

bool Exists(const std::string& path);

/// A folder in which files are named. Open, it is reached through its descriptor: a name in it leads into that folder
/// wherever the folder is moved meanwhile, and never into another that its path comes to name. Without a descriptor,
/// names are joined to its path as they are opened. The descriptor stays its owner's.
struct Folder {
    int descriptor = -1;
    std::string path; ///< shown in messages, and joined to names while there is no descriptor
    int turn = 0;     ///< which of the folders held one after another it is (see FolderLock); 0 for one not held
    /// The other folders, open, that the holder of this one holds with it, such as the folder that a link of its leads
    /// to. A write into an open folder goes into it or one of these, and nowhere else (see WriteAtomically).
    std::vector<int> alsoHeld;
};

/// What a file of no larger kind may hold: far more than any of ours does.
inline constexpr std::size_t kMostBytes = 64 << 20;
/// Reads only a regular file, or one that a link leads to, of at most `mostBytes`: a pipe could keep the opening
/// waiting, a device could never end, and a file far beyond the size of its kind would only fill the memory. A failure
/// is the system's, kNotRegularFile, or EFBIG for one that is too large. A name that is a symbolic link fails with
/// ELOOP where `followLink` is false. In an open folder, the name is walked as a write walks it, and read only in the
/// folder or one of those held with it: elsewhere the read fails with kNotHeld, and it makes no folder.
Result<std::string> Read(const Folder& folder, const std::string& name, std::size_t mostBytes, bool followLink = true);
Result<std::string> Read(const std::string& path, std::size_t mostBytes = kMostBytes);
/// The cause that no system call gives: the path leads to something other than a regular file.
inline constexpr int kNotRegularFile = -1;
/// The cause of a failure for which none was given.
inline constexpr int kNoCause = -2;
/// The cause of a write refused since the name leads out of the folders that the writer holds.
inline constexpr int kNotHeld = -3;
/// An errno in words: the system's own, or ours for kNotRegularFile.
std::string CauseOf(int code);

/// What a write does with a file that is already there.
enum class IfThere {
    Replace,
    /// Keep it, and fail with EEXIST: for a file that was not there when the writer looked, and may have come since.
    Keep,
};
/// What a write does with a symbolic link found under the name.
enum class AtALink {
    WriteThrough, ///< what it leads to is written, link after link; links in a loop fail with ELOOP
    WriteName,    ///< the name itself is written, and the link is what is kept or replaced; nothing it leads to is
};
/// Replaces the file all at once: after any failure or crash it holds either the old or the new bytes. This is the one
/// way that the player's and the server's files are written, and it goes where it checked: the name is walked part by
/// part from the folder's descriptor, each part opened without following a link and each link read and walked in its
/// place, and the bytes go into the descriptor of the folder reached. In an open folder, that must be the folder or one
/// of those held with it (Folder::alsoHeld); anywhere else the write fails with kNotHeld, whatever a link comes to name
/// meanwhile. Missing folders on the way are made up to the first link, and in an open folder only up to a ".." or
/// from an absolute name not at all: what leads to a folder that is not there makes nothing and fails with ENOENT.
/// What is there and is no regular file, such as a pipe or a device, is never
/// replaced: that fails with kNotRegularFile. The bytes go to a draft beside it under a name of its own, made for the
/// write, so nothing that is found there is ever opened, and writers of the same file never share a draft. A draft that
/// a crash leaves behind is named as RemoveDrafts knows. The new file is readable by its owner only. A failure is
/// logged as well.
[[nodiscard]] Result<> WriteAtomically(const Folder& folder, const std::string& name, std::string_view bytes,
                                       IfThere ifThere = IfThere::Replace, AtALink atALink = AtALink::WriteThrough);
/// By its path alone, for a program that holds no folder, such as a tool: where it leads is not checked.
[[nodiscard]] Result<> WriteAtomically(const std::string& path, std::string_view bytes,
                                       IfThere ifThere = IfThere::Replace);
/// Adds the bytes at the end of the file, made if need be, for a file that is written where it is found, such as a log.
/// Its folder is reached as WriteAtomically reaches it. The bytes go only to a regular file that is no link, which
/// would lead the bytes elsewhere, and has no second name; that fails with ELOOP, kNotRegularFile or EMLINK. Where the
/// bytes would take it past `mostBytes`, nothing is added and it fails with EFBIG. The bytes are not synced, and a
/// failure is not logged.
[[nodiscard]] Result<> Append(const Folder& folder, const std::string& name, std::string_view bytes,
                              std::size_t mostBytes);
/// The folder and the name there that a name of `folder` leads to, through every link on the way, as WriteAtomically
/// walks it; a failure where a folder on the way is missing or a link leads nowhere that can be reached. It only looks:
/// nothing is made.
Result<std::pair<std::string, std::string>> LeadsTo(const Folder& folder, const std::string& name);
/// Makes the folders of `path` inside the open folder that are missing, without following a link: a link on the way, or
/// anything else in it, ends the making, and is left to what is written there next to meet.
void MakeFoldersInside(const Folder& folder, const std::string& path);
/// When the regular file under the name was last written, in nanoseconds of the system's clock; a link is not followed.
std::optional<std::int64_t> WrittenAt(const Folder& folder, const std::string& name);
/// Gives the file in the folder another name in the same folder, reached as WriteAtomically reaches it; the file itself
/// is renamed, not what a link there leads to. Keep fails with EEXIST where that name is taken.
Result<> Rename(const Folder& folder, const std::string& from, const std::string& to, IfThere ifThere);
/// Whether a name in a folder is that of a draft.
using DraftTest = std::function<bool(std::string_view name)>;
/// Removes from the open folder the drafts that writes cut short by a crash have left there. Only a writer that no
/// other can be writing beside, such as the one that holds the folder, may call it.
/// `isOlderDraft`, where given, names drafts that an older writer of the folder left under names of its own.
void RemoveDrafts(int folder, const DraftTest& isOlderDraft = {});

/// The folder that holds the running program.
std::string ProgramFolder();

/// Where everything of the player's is kept unless another folder was set: $XDG_DATA_HOME/zemikon, or
/// .local/share/zemikon in the home folder. Throws, with words for the player, where the account has no home.
const std::string& DataFolder();
void SetDataFolder(std::string folder);

} // namespace Files
