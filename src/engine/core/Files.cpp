#include "engine/core/Files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

std::string s_dataFolder;

/// An open file that closes itself.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : m_number(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        const int cause = errno;
        if (IsOpen())
            close(m_number);
        errno = cause;
    }

    bool IsOpen() const { return m_number >= 0; }
    int Number() const { return m_number; }

private:
    int m_number;
};

bool WriteAndSync(const std::string& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen())
        return false;
    while (!bytes.empty()) {
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return fsync(file.Number()) == 0;
}

/// Where a link leads, link after link; the path itself when it is no link.
std::string ThroughLinks(std::string path) {
    constexpr int kMostLinks = 40;
    std::error_code failure;
    for (int link = 0; link < kMostLinks && fs::is_symlink(path, failure); ++link) {
        const fs::path target = fs::read_symlink(path, failure);
        if (failure)
            break;
        path = target.is_absolute() ? target : fs::path(path).parent_path() / target;
    }
    return path;
}

std::string UserDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::string(data) + "/zemikon";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/zemikon";
}

} // namespace

bool Files::Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> Files::Read(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen())
        return std::nullopt;
    std::string bytes;
    // Room for the whole file from the start: grown by doubling, a large file would keep up to twice its size.
    struct stat facts {};
    if (fstat(file.Number(), &facts) == 0 && facts.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(facts.st_size));
    char block[1 << 14];
    while (const ssize_t count = read(file.Number(), block, sizeof block)) {
        if (count < 0 && errno != EINTR)
            return std::nullopt;
        bytes.append(block, std::max<ssize_t>(count, 0));
    }
    return bytes;
}

std::optional<std::string> Files::ReadRegular(const std::string& path, std::string& failure) {
    struct stat facts {};
    if (stat(path.c_str(), &facts) != 0) {
        failure = std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(facts.st_mode)) {
        failure = "it is not a regular file";
        errno = kNotRegularFile;
        return std::nullopt;
    }
    std::optional<std::string> bytes = Read(path);
    if (!bytes)
        failure = std::strerror(errno);
    return bytes;
}

bool Files::WriteAtomically(const std::string& place, std::string_view bytes) {
    const std::string path = ThroughLinks(place);
    const fs::path folder = fs::absolute(path).parent_path();
    std::error_code reportedByTheWrite;
    fs::create_directories(folder, reportedByTheWrite);

    // Two games that share the folder take turns with the draft. The lock goes with the descriptor, even in a crash.
    const Descriptor entries(folder, O_RDONLY);
    flock(entries.Number(), LOCK_EX);

    const std::string draft = path + ".new";
    if (!WriteAndSync(draft, bytes) || rename(draft.c_str(), path.c_str()) != 0) {
        const int cause = errno;
        Log::Error("could not write {}: {}", path, std::strerror(cause));
        unlink(draft.c_str());
        errno = cause;
        return false;
    }
    fsync(entries.Number());
    return true;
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
