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

/// Where a link leads, link after link; the path itself when it is no link. Links that go round in a circle, or more
/// than the system would follow, fail with ELOOP.
std::optional<std::string> ThroughLinks(std::string path) {
    constexpr int kMostLinks = 40;
    for (int link = 0;; ++link) {
        std::error_code failure;
        // Whatever keeps the path from being looked at, the write meets again and reports.
        if (!fs::is_symlink(fs::symlink_status(path, failure)))
            return path;
        if (link == kMostLinks) {
            errno = ELOOP;
            return std::nullopt;
        }
        const fs::path target = fs::read_symlink(path, failure);
        if (failure) {
            errno = failure.value();
            return std::nullopt;
        }
        path = target.is_absolute() ? target : fs::path(path).parent_path() / target;
    }
}

/// Reads to the end of what is open.
std::optional<std::string> ReadAll(const Descriptor& file, const struct stat& facts) {
    std::string bytes;
    // Room for the whole file from the start: grown by doubling, a large file would keep up to twice its size.
    if (facts.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(facts.st_size));
    char block[1 << 14];
    while (const ssize_t count = read(file.Number(), block, sizeof block)) {
        if (count < 0 && errno != EINTR)
            return std::nullopt;
        bytes.append(block, std::max<ssize_t>(count, 0));
    }
    return bytes;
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
    struct stat facts {};
    fstat(file.Number(), &facts);
    return ReadAll(file, facts);
}

std::optional<std::string> Files::ReadRegular(const std::string& path, std::string& failure) {
    const auto refuse = [&failure](int cause) {
        failure = CauseOf(cause);
        errno = cause;
        return std::nullopt;
    };
    // Opened once and looked at as opened: the path could be made to lead elsewhere in between.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat facts {};
    if (!file.IsOpen() || fstat(file.Number(), &facts) != 0)
        return refuse(errno);
    if (!S_ISREG(facts.st_mode))
        return refuse(kNotRegularFile);
    std::optional<std::string> bytes = ReadAll(file, facts);
    if (!bytes)
        return refuse(errno);
    return bytes;
}

std::string Files::CauseOf(int code) {
    return code == kNotRegularFile ? "it is not a regular file" : std::strerror(code);
}

bool Files::WriteAtomically(const std::string& place, std::string_view bytes) {
    const auto fail = [](const std::string& path) {
        const int cause = errno;
        Log::Error("could not write {}: {}", path, CauseOf(cause));
        errno = cause;
        return false;
    };
    const std::optional<std::string> resolved = ThroughLinks(place);
    if (!resolved)
        return fail(place);
    const std::string& path = *resolved;
    // Renaming over a pipe or a device would put a file where the system keeps something else.
    if (struct stat facts{}; stat(path.c_str(), &facts) == 0 && !S_ISREG(facts.st_mode)) {
        errno = kNotRegularFile;
        return fail(path);
    }
    const fs::path folder = fs::absolute(path).parent_path();
    std::error_code reportedByTheWrite;
    fs::create_directories(folder, reportedByTheWrite);

    // Two games that share the folder take turns with the draft. The lock goes with the descriptor, even in a crash.
    const Descriptor entries(folder, O_RDONLY);
    flock(entries.Number(), LOCK_EX);

    const std::string draft = path + ".new";
    if (!WriteAndSync(draft, bytes) || rename(draft.c_str(), path.c_str()) != 0) {
        const int cause = errno;
        unlink(draft.c_str());
        errno = cause;
        return fail(path);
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
