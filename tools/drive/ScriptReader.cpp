#include "drive/ScriptReader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "drive/Stopping.h"

ScriptReader::ScriptReader(const std::string& path) {
    if (path == "-") {
        m_fd = STDIN_FILENO;
        return;
    }
    // Opening a pipe waits for a writer; a signal ends that wait too.
    m_fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0)
        throw std::runtime_error("cannot read " + path);
    m_owned = true;
}

ScriptReader::~ScriptReader() {
    if (m_owned)
        close(m_fd);
}

std::optional<std::string> ScriptReader::NextLine() {
    std::size_t end = m_buffer.find('\n');
    while (end == std::string::npos && !m_atEnd && Stopping::Signal() == 0) {
        char chunk[4096];
        const ssize_t count = read(m_fd, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        m_atEnd = count <= 0;
        m_buffer.append(chunk, std::max<ssize_t>(count, 0));
        end = m_buffer.find('\n');
    }
    if (Stopping::Signal() != 0 || (end == std::string::npos && m_buffer.empty()))
        return std::nullopt;
    std::string line = m_buffer.substr(0, end);
    m_buffer.erase(0, end == std::string::npos ? end : end + 1);
    return line;
}
