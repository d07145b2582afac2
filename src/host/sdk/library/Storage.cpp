#include "host/sdk/library/Storage.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace PelluxCore {

namespace fs = std::filesystem;

std::optional<std::string> Storage::Read(const std::string& name) const {
    const std::ifstream file(fs::path(m_folder) / name, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

bool Storage::Write(const std::string& name, const std::string& content) const {
    const std::string path = PathForWriting(name);
    const std::string draft = path + ".new";
    std::ofstream file(draft, std::ios::binary);
    file << content;
    file.close();
    if (!file) {
        return false;
    }
    std::error_code error;
    fs::rename(draft, path, error);
    return !error;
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
    }
    std::ofstream(path, std::ios::app | std::ios::binary) << line << '\n';
}

std::string Storage::PathForWriting(const std::string& name) const {
    std::error_code shownByTheWriteThatFollows;
    fs::create_directories(m_folder, shownByTheWriteThatFollows);
    return fs::path(m_folder) / name;
}

} // namespace PelluxCore
