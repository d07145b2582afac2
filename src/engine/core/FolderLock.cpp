#include "engine/core/FolderLock.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <tuple>
#include <unistd.h>

namespace {

/// For a holder that lets go at once, such as a game that is ending: 5 tries 4 ms apart.
constexpr int kTries = 5;
constexpr std::chrono::milliseconds kPause{4};

/// The folders taken by every lock of the program, so that no two share a turn.
std::atomic<int> s_turns{0};

bool IsSame(int folder, const struct stat& other) {
    struct stat facts {};
    return fstat(folder, &facts) == 0 && facts.st_dev == other.st_dev && facts.st_ino == other.st_ino;
}

bool PathNames(const std::string& path, int folder) {
    struct stat named {};
    return stat(path.c_str(), &named) == 0 && IsSame(folder, named);
}

/// Opens the folder at `inside`, making what is missing of it, without following a link on the way; none where it
/// cannot be there as a folder. Made now, it is held from the start, before another game's link that leads there can
/// take it.
std::optional<int> MakeInside(int held, const std::filesystem::path& inside, Files::IfMissing ifMissing) {
    int folder = dup(held);
    for (const std::filesystem::path& part : inside) {
        // What is in the way, a link among them, is met by the opening.
        if (folder >= 0 && ifMissing == Files::IfMissing::Make)
            mkdirat(folder, part.c_str(), 0777);
        const int next =
            folder < 0 ? -1 : openat(folder, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder >= 0)
            close(folder);
        folder = next;
    }
    return folder < 0 ? std::nullopt : std::optional(folder);
}

} // namespace

Files::Result<Files::Hold> Files::FolderLock::Take(const std::string& path,
                                                   const std::vector<DraftFolder>& foldersWithDrafts,
                                                   IfMissing ifMissing) {
    if (m_descriptor >= 0 && m_path == path && PathNames(path, m_descriptor))
        return Hold::Kept;

    std::error_code notMade;
    if (ifMissing == IfMissing::Make)
        std::filesystem::create_directories(path, notMade);
    for (int attempt = 1;; ++attempt) {
        const Result<Hold> hold = TryOnce(path, foldersWithDrafts, ifMissing);
        // A folder that is not there says less than why it could not be made, unless something else was in the way,
        // such as a link that leads nowhere.
        if (!hold && hold.Why().Code() == ENOENT && notMade && notMade != std::errc::file_exists)
            return FailureOf(notMade.value());
        const bool mayPass = hold ? *hold == Hold::HeldElsewhere : hold.Why().Code() == EBUSY;
        if (!mayPass || attempt == kTries)
            return hold;
        std::this_thread::sleep_for(kPause);
    }
}

void Files::FolderLock::LetGo() {
    if (m_descriptor >= 0)
        close(m_descriptor);
    for (const int inside : m_inside)
        close(inside);
    m_inside.clear();
    m_descriptor = -1;
    m_path.clear();
}

Files::Folder Files::FolderLock::Held() const {
    if (m_descriptor < 0)
        return {};
    return {.descriptor = m_descriptor, .path = m_path, .turn = m_turn, .alsoHeld = m_inside};
}

bool Files::FolderLock::Holds(const std::string& path) const {
    return m_descriptor >= 0 && (PathNames(path, m_descriptor) ||
                                 std::ranges::any_of(m_inside, [&](int inside) { return PathNames(path, inside); }));
}

/// The folder held so far stays held until another is taken: the path may come back to it.
Files::Result<Files::Hold> Files::FolderLock::TryOnce(const std::string& path,
                                                      const std::vector<DraftFolder>& foldersWithDrafts,
                                                      IfMissing ifMissing) {
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return FailureOf(errno);
    if (struct stat held{}; m_descriptor >= 0 && fstat(m_descriptor, &held) == 0 && IsSame(folder, held)) {
        close(folder);
        m_path = path;
        return Hold::Kept;
    }
    int locked = 0;
    do
        locked = flock(folder, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int cause = errno;
        close(folder);
        if (cause == EWOULDBLOCK)
            return Hold::HeldElsewhere;
        return FailureOf(cause);
    }
    if (!PathNames(path, folder)) {
        // Swapped between opening and locking: the one there now is tried next.
        close(folder);
        return FailureOf(EBUSY);
    }
    LetGo();
    m_descriptor = folder;
    m_path = path;
    m_turn = ++s_turns;
    // No other game writes here now, so a draft that is here is one that a crash left behind.
    RemoveDrafts(folder);
    for (const DraftFolder& inside : foldersWithDrafts) {
        const std::optional<int> opened = MakeInside(folder, inside.path, ifMissing);
        if (!opened)
            continue;
        // Held as well, for a link of another game's that leads into it; one that such a game holds already is not
        // written by this one, which meets that lock when it writes.
        if (flock(*opened, LOCK_EX | LOCK_NB) == 0) {
            RemoveDrafts(*opened, inside.isOlderDraft);
            m_inside.push_back(*opened);
        } else {
            close(*opened);
        }
    }
    return Hold::Taken;
}
