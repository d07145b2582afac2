#pragma once

#include <fcntl.h>
#include <stdexcept>
#include <stdio.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

/// Another program that swaps two names back and forth, folders or links, as fast as it can, until it is destroyed. It
/// stops after an even number of swaps, so each name ends where it began.
class FolderSwapper {
public:
    FolderSwapper(const std::string& one, const std::string& other) {
        if (pipe(m_stop) != 0)
            throw std::runtime_error("cannot make a pipe");
        m_process = fork();
        if (m_process == 0) {
            // Nothing of the test's, such as the lock on a folder, may stay held by this one.
            dup2(m_stop[0], STDIN_FILENO);
            close_range(STDERR_FILENO + 1, ~0u, 0);
            fcntl(STDIN_FILENO, F_SETFL, O_NONBLOCK);
            char nothing = 0;
            for (long swap = 0; swap < 100'000'000; swap += 2) {
                if (swap % 64 == 0 && read(STDIN_FILENO, &nothing, 1) >= 0)
                    break;
                renameat2(AT_FDCWD, one.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE);
                renameat2(AT_FDCWD, one.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE);
            }
            _exit(0);
        }
        close(m_stop[0]);
    }
    FolderSwapper(const FolderSwapper&) = delete;
    ~FolderSwapper() {
        close(m_stop[1]);
        waitpid(m_process, nullptr, 0);
    }

private:
    pid_t m_process = 0;
    int m_stop[2] = {-1, -1};
};
