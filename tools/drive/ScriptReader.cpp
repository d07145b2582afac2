/*
 * Splits input into lines, pulling chunks into a buffer until it holds a newline, the input ends
 * or a stop signal comes. Each wait polls the input and the stop descriptor together, so either
 * one wakes it.
 */
#include "drive/ScriptReader.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "drive/Stopping.h"

ScriptReader::ScriptReader(const std::string& path) {
    if (path == "-") {
        m_fd = STDIN_FILENO;
        return;
    }
    // Not waiting here for a pipe's writer, so that a stop signal ends that wait too: a pipe opened so reads as ready
    // only once a writer has come.
    m_fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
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
        pollfd watched[] = {{.fd = m_fd, .events = POLLIN, .revents = 0},
                            {.fd = Stopping::Descriptor(), .events = POLLIN, .revents = 0}};
        if (poll(watched, 2, -1) < 0 && errno != EINTR)
            break;
        // Woken by the stop descriptor or an interrupting signal, with nothing to read; the loop
        // condition then looks at the signal.
        if (watched[0].revents == 0)
            continue;
        char chunk[4096];
        const ssize_t count = read(m_fd, chunk, sizeof chunk);
        if (count < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        m_atEnd = count <= 0;
        m_buffer.append(chunk, std::max<ssize_t>(count, 0));
        end = m_buffer.find('\n');
    }
    // Text left without a newline at the end still counts as a last line.
    if (Stopping::Signal() != 0 || (end == std::string::npos && m_buffer.empty()))
        return std::nullopt;
    std::string line = m_buffer.substr(0, end);
    // npos + 1 would wrap to 0, erase nothing and return the last line forever.
    m_buffer.erase(0, end == std::string::npos ? end : end + 1);
    return line;
}
