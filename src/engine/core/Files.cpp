#include "engine/core/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

std::string s_dataFolder;

/// An open file that closes itself.
class Descriptor {
public:
    explicit Descriptor(int number) : m_number(number) {}
    Descriptor(const std::string& path, int flags) : m_number(open(path.c_str(), flags | O_CLOEXEC)) {}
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

bool WriteAndSync(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return fsync(file.Number()) == 0;
}

/// Puts the draft in the place of the file. Keeping what is there takes a rename that refuses to replace, or, where
/// the file system has none, a second link, which refuses as well.
bool PutInPlace(const std::string& draft, const std::string& path, Files::IfThere ifThere) {
    if (ifThere == Files::IfThere::Replace)
        return rename(draft.c_str(), path.c_str()) == 0;
    if (renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (link(draft.c_str(), path.c_str()) != 0)
        return false;
    unlink(draft.c_str());
    return true;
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

/// Reads to the end of what is open, failing with EFBIG past `mostBytes`: the size that the file gave when it was
/// opened is no promise, since it may grow, and some files that the system makes up give none.
std::optional<std::string> ReadAll(const Descriptor& file, const struct stat& facts, std::size_t mostBytes) {
    std::string bytes;
    // Room for the whole file from the start: grown by doubling, a large file would keep up to twice its size.
    if (facts.st_size > 0)
        bytes.reserve(std::min(static_cast<std::size_t>(facts.st_size), mostBytes));
    char block[1 << 14];
    while (const ssize_t count = read(file.Number(), block, sizeof block)) {
        if (count < 0 && errno != EINTR)
            return std::nullopt;
        bytes.append(block, std::max<ssize_t>(count, 0));
        if (bytes.size() > mostBytes) {
            errno = EFBIG;
            return std::nullopt;
        }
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

std::optional<std::string> Files::Read(const std::string& path, std::size_t mostBytes, std::string& failure) {
    const auto refuse = [&failure](int cause) {
        failure = CauseOf(cause);
        errno = cause;
        return std::nullopt;
    };
    // Opened once and looked at as opened: the path could be made to lead elsewhere in between. Opening a pipe so
    // neither waits for a writer nor lets one go on.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat facts {};
    if (!file.IsOpen() || fstat(file.Number(), &facts) != 0)
        return refuse(errno);
    if (!S_ISREG(facts.st_mode))
        return refuse(kNotRegularFile);
    if (static_cast<std::uintmax_t>(facts.st_size) > mostBytes)
        return refuse(EFBIG);
    std::optional<std::string> bytes = ReadAll(file, facts, mostBytes);
    if (!bytes)
        return refuse(errno);
    return bytes;
}

std::optional<std::string> Files::Read(const std::string& path, std::size_t mostBytes) {
    std::string unused;
    return Read(path, mostBytes, unused);
}

std::string Files::CauseOf(int code) {
    return code == kNotRegularFile ? "it is not a regular file" : std::strerror(code);
}

bool Files::WriteAtomically(const std::string& place, std::string_view bytes, IfThere ifThere) {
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

    // Made with O_CREAT | O_EXCL, which opens no file that is there and follows no link.
    std::string draft = path + ".XXXXXX";
    const Descriptor file(mkostemp(draft.data(), O_CLOEXEC));
    if (!file.IsOpen())
        return fail(path);
    if (!WriteAndSync(file, bytes) || !PutInPlace(draft, path, ifThere)) {
        const int cause = errno;
        unlink(draft.c_str());
        errno = cause;
        return fail(path);
    }
    if (const Descriptor entries(folder, O_RDONLY | O_DIRECTORY); entries.IsOpen())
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
