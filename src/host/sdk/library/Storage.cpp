#include "host/sdk/library/Storage.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace PelluxCore {

namespace fs = std::filesystem;

namespace {

/// Far more than any file of the library's, downloads included.
constexpr std::size_t MOST_BYTES = 64 << 20;

/// Opens without waiting, and only a regular file of a sound size: a pipe could keep the opening or every write
/// waiting, and a device could never end.
int OpenRegular(const std::string& path, int flags) {
    const int file = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0600);
    struct stat facts {};
    if (file >= 0 && (fstat(file, &facts) != 0 || !S_ISREG(facts.st_mode) ||
                      static_cast<std::uintmax_t>(facts.st_size) > MOST_BYTES)) {
        close(file);
        return -1;
    }
    return file;
}

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        bytes.remove_prefix(written < 0 ? 0 : written);
    }
    return true;
}

} // namespace

std::optional<std::string> Storage::Read(const std::string& name) const {
    const int file = OpenRegular(fs::path(m_folder) / name, O_RDONLY);
    if (file < 0) {
        return std::nullopt;
    }
    std::optional<std::string> content(std::in_place);
    char block[1 << 14];
    while (content && content->size() <= MOST_BYTES) {
        const ssize_t count = read(file, block, sizeof block);
        if (count == 0) {
            break;
        }
        if (count < 0 && errno != EINTR) {
            content.reset();
        } else if (count > 0) {
            content->append(block, count);
        }
    }
    close(file);
    return content && content->size() <= MOST_BYTES ? content : std::nullopt;
}

bool Storage::Write(const std::string& name, const std::string& content) const {
    const std::string path = PathForWriting(name);
    // A draft of its own, made with O_EXCL: nothing that is found at a draft's name, such as a link, is ever opened.
    std::string draft = path + ".XXXXXX";
    const int file = mkostemp(draft.data(), O_CLOEXEC);
    if (file < 0) {
        return false;
    }
    const bool isWritten = WriteAll(file, content);
    if (close(file) != 0 || !isWritten || rename(draft.c_str(), path.c_str()) != 0) {
        unlink(draft.c_str());
        return false;
    }
    return true;
}

void Storage::AppendLine(const std::string& name, const std::string& line, std::size_t maxBytes) const {
    if (line.size() >= maxBytes) {
        return;
    }
    const std::string path = PathForWriting(name);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size + line.size() >= maxBytes) {
        fs::rename(path, path + ".old", error);
        // A file that cannot be put aside stays at its cap: the line is dropped.
        if (error) {
            return;
        }
    }
    // Unlike a file written whole, this one is written where it is found, so it must be the journal itself: no link,
    // which would lead the lines elsewhere, and no file that has another name elsewhere.
    const int file = OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW);
    struct stat facts {};
    if (file >= 0 && fstat(file, &facts) == 0 && facts.st_nlink == 1) {
        WriteAll(file, line + '\n');
    }
    if (file >= 0) {
        close(file);
    }
}

std::string Storage::PathForWriting(const std::string& name) const {
    std::error_code shownByTheWriteThatFollows;
    fs::create_directories(m_folder, shownByTheWriteThatFollows);
    return fs::path(m_folder) / name;
}

} // namespace PelluxCore
