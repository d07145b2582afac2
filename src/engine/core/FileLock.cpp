#include "engine/core/FileLock.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include <utility>

namespace {

constexpr int kTries = 5;
constexpr std::chrono::milliseconds kPause{4};

std::string s_heldPath;
int s_held = -1;
int s_turn = 0;
std::vector<std::string> s_foldersWithDrafts;

/// Opens the folder at `inside` without following a link on the way; -1 where it is not there as a folder.
int OpenInside(int held, const std::filesystem::path& inside) {
    int folder = dup(held);
    for (const std::filesystem::path& part : inside) {
        const int next =
            folder < 0 ? -1 : openat(folder, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder >= 0)
            close(folder);
        folder = next;
    }
    return folder;
}

void RemoveAllDrafts(int held) {
    Files::RemoveDrafts(held);
    for (const std::string& inside : s_foldersWithDrafts) {
        if (const int folder = OpenInside(held, inside); folder >= 0) {
            Files::RemoveDrafts(folder);
            close(folder);
        }
    }
}

bool IsSame(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

bool IsTheHeldFolder(int folder) {
    struct stat facts {};
    struct stat held {};
    return s_held >= 0 && fstat(folder, &facts) == 0 && fstat(s_held, &held) == 0 && IsSame(facts, held);
}

bool PathNames(const std::string& path, int folder) {
    struct stat named {};
    struct stat facts {};
    return stat(path.c_str(), &named) == 0 && fstat(folder, &facts) == 0 && IsSame(named, facts);
}

/// One try, without waiting. The folder held so far stays held until another is taken: the path may come back to it.
Files::Hold TryToHold(const std::string& path) {
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return Files::Hold::Failed;
    if (IsTheHeldFolder(folder)) {
        close(folder);
        s_heldPath = path;
        return Files::Hold::Kept;
    }
    int locked = 0;
    do
        locked = flock(folder, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int cause = errno;
        close(folder);
        errno = cause;
        return cause == EWOULDBLOCK ? Files::Hold::HeldElsewhere : Files::Hold::Failed;
    }
    if (!PathNames(path, folder)) {
        // Swapped between opening and locking: the one there now is tried next.
        close(folder);
        errno = EBUSY;
        return Files::Hold::Failed;
    }
    if (s_held >= 0)
        close(s_held);
    s_held = folder;
    s_heldPath = path;
    ++s_turn;
    // No other game writes here now, so a draft that is here is one that a crash left behind.
    RemoveAllDrafts(folder);
    return Files::Hold::Taken;
}

} // namespace

Files::Hold Files::HoldFolder(const std::string& path) {
    if (s_held >= 0 && s_heldPath == path && PathNames(path, s_held))
        return Hold::Kept;

    std::error_code notMade;
    std::filesystem::create_directories(path, notMade);
    for (int attempt = 1;; ++attempt) {
        const Hold hold = TryToHold(path);
        // A folder that is not there says less than why it could not be made, unless something else was in the way,
        // such as a link that leads nowhere.
        if (hold == Hold::Failed && errno == ENOENT && notMade && notMade != std::errc::file_exists)
            errno = notMade.value();
        const bool mayPass = hold == Hold::HeldElsewhere || (hold == Hold::Failed && errno == EBUSY);
        if (!mayPass || attempt == kTries)
            return hold;
        std::this_thread::sleep_for(kPause);
    }
}

Files::Folder Files::HeldFolder() {
    if (s_held < 0)
        return {};
    return {.descriptor = s_held, .path = s_heldPath, .turn = s_turn};
}

void Files::SetFoldersWithDrafts(std::vector<std::string> inside) {
    s_foldersWithDrafts = std::move(inside);
}
