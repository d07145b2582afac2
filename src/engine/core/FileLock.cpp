#include "engine/core/FileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

namespace {

std::string s_heldPath;
int s_held = -1;

} // namespace

bool Files::HoldLock(const std::string& path) {
    if (s_held >= 0 && s_heldPath == path)
        return true;
    if (s_held >= 0)
        close(std::exchange(s_held, -1));

    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path(), ignored);
    int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0)
        descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC); // a folder made read-only after the lock file
    if (descriptor < 0)
        return true;
    int locked = 0;
    do
        locked = flock(descriptor, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const bool heldElsewhere = errno == EWOULDBLOCK;
        close(descriptor);
        return !heldElsewhere;
    }
    s_heldPath = path;
    s_held = descriptor;
    return true;
}
