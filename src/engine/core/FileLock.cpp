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

bool NamesTheHeldFolder(const std::string& path) {
    struct stat named {};
    struct stat held {};
    return stat(path.c_str(), &named) == 0 && fstat(s_held, &held) == 0 && named.st_dev == held.st_dev &&
           named.st_ino == held.st_ino;
}

void LetGo() {
    if (s_held >= 0)
        close(std::exchange(s_held, -1));
    s_heldPath.clear();
}

/// One try, without waiting.
Files::Hold TryToHold(const std::string& path) {
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return Files::Hold::Failed;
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
    s_held = folder;
    s_heldPath = path;
    if (NamesTheHeldFolder(path))
        return Files::Hold::Taken;
    // Swapped between opening and locking: the one there now is tried next.
    LetGo();
    errno = EBUSY;
    return Files::Hold::Failed;
}

} // namespace

Files::Hold Files::HoldFolder(const std::string& path) {
    if (s_held >= 0 && s_heldPath == path && NamesTheHeldFolder(path))
        return Hold::Kept;
    LetGo();

    std::error_code notMade;
    std::filesystem::create_directories(path, notMade);
    for (int attempt = 1;; ++attempt) {
        const Hold hold = TryToHold(path);
        // A folder that is not there says less than why it could not be made.
        if (hold == Hold::Failed && errno == ENOENT && notMade)
            errno = notMade.value();
        const bool mayPass = hold == Hold::HeldElsewhere || (hold == Hold::Failed && errno == EBUSY);
        if (!mayPass || attempt == kTries)
            return hold;
        std::this_thread::sleep_for(kPause);
    }
}
