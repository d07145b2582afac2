#include "engine/core/Files.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <random>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

std::string s_dataFolder;

constexpr std::string_view kDraftMark = ".draft-";
constexpr std::string_view kDraftLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kDraftLetterCount = 6;

/// An open file that closes itself.
class Descriptor {
public:
    explicit Descriptor(int number) : m_number(number) {}
    Descriptor(int folder, const std::string& name, int flags)
        : m_number(openat(folder, name.c_str(), flags | O_CLOEXEC)) {}
    Descriptor(Descriptor&& other) noexcept : m_number(std::exchange(other.m_number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(m_number, other.m_number);
        return *this;
    }
    ~Descriptor() {
        if (IsOpen())
            close(m_number);
    }

    bool IsOpen() const { return m_number >= 0; }
    int Number() const { return m_number; }

private:
    int m_number;
};

/// A name in an open folder, and the path by which it is shown.
struct NameInFolder {
    Descriptor folder;
    std::string name;
    std::string shown;
};

/// What the system is given for a name of the folder: its descriptor and the name, or the current folder and the name
/// joined to its path.
std::pair<int, std::string> ForSystem(const Files::Folder& folder, const std::string& name) {
    if (folder.descriptor >= 0)
        return {folder.descriptor, name};
    return {AT_FDCWD, folder.path.empty() ? name : folder.path + '/' + name};
}

std::string PathOf(const Files::Folder& folder, const std::string& name) {
    return folder.path.empty() ? name : folder.path + '/' + name;
}

using Files::Failure;
using Files::FailureOf;
using Files::Result;

/// The failure of the system call just made.
Failure SystemFailure() {
    return FailureOf(errno);
}

Result<> WriteAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return SystemFailure();
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return {};
}

Result<> WriteAndSync(const Descriptor& file, std::string_view bytes) {
    if (Result<> written = WriteAll(file, bytes); !written)
        return written;
    return fsync(file.Number()) == 0 ? Result<>() : SystemFailure();
}

/// Makes a draft of the file beside it, under a name that cannot be foreseen, so that nothing can be put there first:
/// made with O_CREAT | O_EXCL | O_NOFOLLOW, the draft is never a file that was there, nor one that a link leads to.
Result<std::pair<Descriptor, std::string>> MakeDraft(const NameInFolder& place) {
    // Six letters of 62 leave a name already taken once in billions of tries; 100 end a folder that refuses every one.
    constexpr int kMostNames = 100;
    std::random_device random;
    std::uniform_int_distribution<std::size_t> letter(0, kDraftLetters.size() - 1);
    for (int tried = 0; tried < kMostNames; ++tried) {
        std::string draft = place.name + std::string(kDraftMark);
        for (std::size_t count = 0; count < kDraftLetterCount; ++count)
            draft += kDraftLetters[letter(random)];
        Descriptor file(
            openat(place.folder.Number(), draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (file.IsOpen())
            return std::pair(std::move(file), std::move(draft));
        if (errno != EEXIST)
            return SystemFailure();
    }
    return FailureOf(EEXIST);
}

/// Keeping what is there takes a rename that refuses to replace, or, where the file system has none, a second link,
/// which refuses as well.
Result<> Move(int folder, const std::string& from, const std::string& to, Files::IfThere ifThere) {
    if (ifThere == Files::IfThere::Replace)
        return renameat(folder, from.c_str(), folder, to.c_str()) == 0 ? Result<>() : SystemFailure();
    if (renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    if (errno != EINVAL && errno != ENOSYS)
        return SystemFailure();
    if (linkat(folder, from.c_str(), folder, to.c_str(), 0) != 0)
        return SystemFailure();
    unlinkat(folder, from.c_str(), 0);
    return {};
}

/// What a walk to a name does with a link at the name itself.
enum class AtTheName { Follow, Stop };

/// Where a name of the folder leads, part by part from the folder's descriptor (or from the current folder, for a
/// folder by its path), each opened with O_NOFOLLOW: a link is read and what it names is walked in its place, so that
/// nothing is left to the system to follow by a path of its own. Folders missing on the way are made where `mayMake`,
/// but only up to the first link, and in an open folder only inside it: a link that leads nowhere, a ".." or an
/// absolute name makes nothing. Links that go round in a circle, or more than the system would follow, fail with
/// ELOOP. The name reached need not be there.
Result<NameInFolder> Walk(const Files::Folder& from, const std::string& name, AtTheName atTheName, bool mayMake) {
    // As many as the system itself follows in one path.
    constexpr int kMostLinks = 40;
    const auto [at, relative] = ForSystem(from, name);
    // The parts still to walk; those of a link that is met come first.
    std::deque<std::string> parts;
    const auto walkFirst = [&parts](const fs::path& path) {
        std::vector<std::string> named;
        for (const fs::path& part : path.relative_path())
            if (!part.empty() && part != ".")
                named.push_back(part);
        parts.insert(parts.begin(), named.begin(), named.end());
    };
    const bool isAbsolute = fs::path(relative).is_absolute();
    // The path of the folder reached, for messages: "/" for the root, and empty for the current folder.
    NameInFolder place{Descriptor(at, isAbsolute ? "/" : ".", O_PATH | O_DIRECTORY),
                       {},
                       isAbsolute             ? "/"
                       : from.descriptor >= 0 ? from.path
                                              : ""};
    walkFirst(relative);
    if (!place.folder.IsOpen())
        return SystemFailure();
    if (parts.empty())
        return FailureOf(EISDIR);
    int links = 0;
    // Whether the walk is still where it may make folders: it has followed no link, nor left an open folder.
    bool makesHere = mayMake && !(isAbsolute && from.descriptor >= 0);
    while (!parts.empty()) {
        const std::string part = std::move(parts.front());
        parts.pop_front();
        const bool isName = parts.empty();
        char target[PATH_MAX];
        const ssize_t length = isName && atTheName == AtTheName::Stop
                                   ? -1
                                   : readlinkat(place.folder.Number(), part.c_str(), target, sizeof target);
        if (length >= 0) {
            makesHere = false;
            if (++links > kMostLinks || length == sizeof target)
                return FailureOf(links > kMostLinks ? ELOOP : ENAMETOOLONG);
            const fs::path leadsTo(std::string(target, static_cast<std::size_t>(length)));
            if (leadsTo.is_absolute()) {
                place.folder = Descriptor(AT_FDCWD, "/", O_PATH | O_DIRECTORY);
                place.shown = "/";
                if (!place.folder.IsOpen())
                    return SystemFailure();
            }
            walkFirst(leadsTo);
            if (parts.empty())
                return FailureOf(EISDIR);
            continue;
        }
        if (isName) {
            place.name = part;
            break;
        }
        makesHere &= !(part == ".." && from.descriptor >= 0);
        // What is there already shows in the opening; a folder that could not be made says why it is missing.
        const int notMade =
            !makesHere || mkdirat(place.folder.Number(), part.c_str(), 0777) == 0 || errno == EEXIST ? 0 : errno;
        Descriptor next(place.folder.Number(), part, O_PATH | O_DIRECTORY | O_NOFOLLOW);
        if (!next.IsOpen())
            return FailureOf(errno == ENOENT && notMade ? notMade : errno);
        place.folder = std::move(next);
        place.shown = place.shown.empty() ? part : place.shown == "/" ? '/' + part : place.shown + '/' + part;
    }
    return place;
}

std::string ShownPath(const NameInFolder& place) {
    return place.shown.empty() ? place.name : place.shown == "/" ? '/' + place.name : place.shown + '/' + place.name;
}

bool IsSameFolder(int one, const struct stat& other) {
    struct stat facts {};
    return fstat(one, &facts) == 0 && facts.st_dev == other.st_dev && facts.st_ino == other.st_ino;
}

/// Where a name of the folder leads: into the folder itself or one that its holder holds beside it, or nowhere. A
/// folder by its path is held by nobody, and its names may lead anywhere.
Result<NameInFolder> HeldPlace(const Files::Folder& from, const std::string& name, AtTheName atTheName, bool mayMake) {
    Result<NameInFolder> place = Walk(from, name, atTheName, mayMake);
    if (!place || from.descriptor < 0)
        return place;
    struct stat reached {};
    if (fstat(place->folder.Number(), &reached) != 0)
        return SystemFailure();
    if (IsSameFolder(from.descriptor, reached) ||
        std::ranges::any_of(from.alsoHeld, [&](int held) { return IsSameFolder(held, reached); }))
        return place;
    return FailureOf(Files::kNotHeld);
}

/// Where a name of the folder leads for a write, which makes the folders missing on the way as Walk makes them.
Result<NameInFolder> WritablePlace(const Files::Folder& from, const std::string& name, AtTheName atTheName) {
    return HeldPlace(from, name, atTheName, true);
}

/// Reads to the end of what is open, failing with EFBIG past `mostBytes`: the size that the file gave when it was
/// opened is no promise, since it may grow, and some files that the system makes up give none.
Result<std::string> ReadAll(const Descriptor& file, const struct stat& facts, std::size_t mostBytes) {
    std::string bytes;
    // Room for the whole file from the start: grown by doubling, a large file would keep up to twice its size.
    if (facts.st_size > 0)
        bytes.reserve(std::min(static_cast<std::size_t>(facts.st_size), mostBytes));
    char block[1 << 14];
    while (const ssize_t count = read(file.Number(), block, sizeof block)) {
        if (count < 0 && errno != EINTR)
            return SystemFailure();
        bytes.append(block, std::max<ssize_t>(count, 0));
        if (bytes.size() > mostBytes)
            return FailureOf(EFBIG);
    }
    return bytes;
}

/// A folder from the root without the slashes at its end, so that a name joined to it has one between: "/" is "".
std::string WithoutEndingSlashes(std::string folder) {
    while (folder.ends_with('/'))
        folder.pop_back();
    return folder;
}

/// HOME where it names a folder from the root, or else the account's own, as a login would set it. A HOME that is
/// empty or relative would put the career under the root or under whatever folder the game was started from.
std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return WithoutEndingSlashes(home);
    std::vector<char> buffer(1 << 10);
    passwd entry{};
    passwd* found = nullptr;
    int failure = 0;
    while ((failure = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
           buffer.size() < (1 << 20))
        buffer.resize(buffer.size() * 2);
    if (failure == 0 && found && found->pw_dir && found->pw_dir[0] == '/')
        return WithoutEndingSlashes(found->pw_dir);
    const std::string why = failure != 0 ? std::strerror(failure)
                            : found      ? "its entry names none from the root"
                                         : "the system has no entry for it";
    const char* home = std::getenv("HOME");
    throw std::runtime_error(fmt::format(
        "there is no home folder to keep Zemikon's files in: HOME is {}, and account {} has none ({}); set HOME, or "
        "start with --data-dir DIR",
        !home      ? "unset"
        : !home[0] ? "empty"
                   : fmt::format("\"{}\", not a folder from the root", home),
        getuid(), why));
}

std::string UserDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return WithoutEndingSlashes(data) + "/zemikon";
    return HomeFolder() + "/.local/share/zemikon";
}

} // namespace

bool Files::Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

Files::Failure Files::FailureOf(int code) {
    const int cause = code == 0 ? kNoCause : code;
    return {cause, CauseOf(cause)};
}

Files::Result<std::string> Files::Read(const Folder& folder, const std::string& name, std::size_t mostBytes,
                                       bool followLink) {
    // Opened once and looked at as opened: the path could be made to lead elsewhere in between. Opening a pipe so
    // neither waits for a writer nor lets one go on.
    Descriptor file(-1);
    if (folder.descriptor >= 0) {
        // What is read is what a write of the name would replace, so that a file taken for the one read is that one.
        const Result<NameInFolder> place =
            HeldPlace(folder, name, followLink ? AtTheName::Follow : AtTheName::Stop, false);
        if (!place)
            return place.Why();
        file = Descriptor(place->folder.Number(), place->name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW);
    } else {
        const auto [at, relative] = ForSystem(folder, name);
        file = Descriptor(at, relative, O_RDONLY | O_NONBLOCK | (followLink ? 0 : O_NOFOLLOW));
    }
    struct stat facts {};
    if (!file.IsOpen() || fstat(file.Number(), &facts) != 0)
        return SystemFailure();
    if (!S_ISREG(facts.st_mode))
        return FailureOf(kNotRegularFile);
    if (static_cast<std::uintmax_t>(facts.st_size) > mostBytes)
        return FailureOf(EFBIG);
    return ReadAll(file, facts, mostBytes);
}

Files::Result<std::string> Files::Read(const std::string& path, std::size_t mostBytes) {
    return Read(Folder{}, path, mostBytes);
}

std::string Files::CauseOf(int code) {
    switch (code) {
    case kNotRegularFile: return "it is not a regular file";
    case kNoCause: return "no cause was given";
    case kNotHeld: return "it leads out of the folder that is held";
    default: return std::strerror(code);
    }
}

Files::Result<> Files::WriteAtomically(const Folder& folder, const std::string& name, std::string_view bytes,
                                       IfThere ifThere, AtALink atALink) {
    const auto fail = [](const std::string& path, Failure failure) {
        Log::Error("could not write {}: {}", path, failure.Words());
        return failure;
    };
    Result<NameInFolder> reached =
        WritablePlace(folder, name, atALink == AtALink::WriteName ? AtTheName::Stop : AtTheName::Follow);
    if (!reached)
        return fail(PathOf(folder, name), reached.Why());
    const NameInFolder& place = *reached;
    const std::string shown = ShownPath(place);
    // Renaming over a pipe or a device would put a file where the system keeps something else. A link that has come
    // under the name since it was walked is replaced, in the folder walked to.
    if (struct stat facts{}; fstatat(place.folder.Number(), place.name.c_str(), &facts, AT_SYMLINK_NOFOLLOW) == 0 &&
                             !S_ISREG(facts.st_mode) && !S_ISLNK(facts.st_mode))
        return fail(shown, FailureOf(kNotRegularFile));

    Result<std::pair<Descriptor, std::string>> draft = MakeDraft(place);
    if (!draft)
        return fail(shown, draft.Why());
    Result<> moved = WriteAndSync(draft->first, bytes);
    if (moved)
        moved = Move(place.folder.Number(), draft->second, place.name, ifThere);
    if (!moved) {
        unlinkat(place.folder.Number(), draft->second.c_str(), 0);
        return fail(shown, moved.Why());
    }
    if (const Descriptor entries(place.folder.Number(), ".", O_RDONLY | O_DIRECTORY); entries.IsOpen())
        fsync(entries.Number());
    return {};
}

Files::Result<std::pair<std::string, std::string>> Files::LeadsTo(const Folder& folder, const std::string& name) {
    Result<NameInFolder> reached = Walk(folder, name, AtTheName::Follow, false);
    if (!reached)
        return reached.Why();
    return std::pair(reached->shown.empty() ? std::string(".") : reached->shown, std::move(reached->name));
}

Files::Result<> Files::WriteAtomically(const std::string& path, std::string_view bytes, IfThere ifThere) {
    return WriteAtomically(Folder{}, path, bytes, ifThere);
}

Files::Result<> Files::Append(const Folder& folder, const std::string& name, std::string_view bytes,
                              std::size_t mostBytes) {
    const Result<NameInFolder> place = WritablePlace(folder, name, AtTheName::Stop);
    if (!place)
        return place.Why();
    // Opening a pipe so fails where nobody reads it, and is refused below where somebody does.
    const Descriptor file(openat(place->folder.Number(), place->name.c_str(),
                                 O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
    struct stat facts {};
    if (!file.IsOpen() || fstat(file.Number(), &facts) != 0)
        return SystemFailure();
    if (!S_ISREG(facts.st_mode))
        return FailureOf(kNotRegularFile);
    if (facts.st_nlink != 1)
        return FailureOf(EMLINK);
    if (static_cast<std::uintmax_t>(facts.st_size) + bytes.size() > mostBytes)
        return FailureOf(EFBIG);
    return WriteAll(file, bytes);
}

void Files::MakeFoldersInside(const Folder& folder, const std::string& path) {
    Descriptor inside(folder.descriptor, ".", O_PATH | O_DIRECTORY);
    for (const fs::path& part : fs::path(path).relative_path()) {
        if (!inside.IsOpen())
            return;
        if (part.empty() || part == "." || part == "..")
            continue;
        mkdirat(inside.Number(), part.c_str(), 0777);
        inside = Descriptor(inside.Number(), part, O_PATH | O_DIRECTORY | O_NOFOLLOW);
    }
}

std::optional<std::int64_t> Files::WrittenAt(const Folder& folder, const std::string& name) {
    const auto [at, relative] = ForSystem(folder, name);
    struct stat facts {};
    if (fstatat(at, relative.c_str(), &facts, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(facts.st_mode))
        return std::nullopt;
    return std::int64_t{facts.st_mtim.tv_sec} * 1'000'000'000 + facts.st_mtim.tv_nsec;
}

Files::Result<> Files::Rename(const Folder& folder, const std::string& from, const std::string& to, IfThere ifThere) {
    if (fs::path(from).parent_path() != fs::path(to).parent_path())
        return FailureOf(EXDEV);
    const Result<NameInFolder> place = WritablePlace(folder, from, AtTheName::Stop);
    if (!place)
        return place.Why();
    return Move(place->folder.Number(), place->name, fs::path(to).filename(), ifThere);
}

void Files::RemoveDrafts(int folder, const DraftTest& isOlderDraft) {
    DIR* const entries = fdopendir(openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!entries)
        return;
    while (const dirent* entry = readdir(entries)) {
        const std::string_view name = entry->d_name;
        const std::size_t mark = name.rfind(kDraftMark);
        const bool isDraft = mark != std::string_view::npos && mark > 0 &&
                             name.size() == mark + kDraftMark.size() + kDraftLetterCount &&
                             name.find_first_not_of(kDraftLetters, mark + kDraftMark.size()) == std::string_view::npos;
        // A folder of that name is no draft, and is not removed without AT_REMOVEDIR.
        if (isDraft || (isOlderDraft && isOlderDraft(name)))
            unlinkat(dirfd(entries), entry->d_name, 0);
    }
    closedir(entries);
}

std::string Files::ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

const std::string& Files::DataFolder() {
    if (s_dataFolder.empty())
        s_dataFolder = UserDataFolder();
    return s_dataFolder;
}

void Files::SetDataFolder(std::string folder) {
    s_dataFolder = std::move(folder);
}
