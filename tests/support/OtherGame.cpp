#include "support/OtherGame.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <utility>

#include "engine/core/Preferences.h"

OtherGame::OtherGame(int career) {
    int ready[2];
    if (pipe(ready) != 0 || pipe(m_hold) != 0)
        throw std::runtime_error("cannot make a pipe");
    m_process = fork();
    if (m_process == 0) {
        close(m_hold[1]);
        Preferences::Load(true);
        Preferences::SetInt("career", career);
        const char held = !Preferences::IsHeldElsewhere() && Preferences::Save() ? 'y' : 'n';
        char nothing = 0;
        if (write(ready[1], &held, 1) == 1)
            while (read(m_hold[0], &nothing, 1) < 0 && errno == EINTR) {
            }
        _exit(0);
    }
    close(ready[1]);
    close(m_hold[0]);
    char held = 'n';
    m_holds = read(ready[0], &held, 1) == 1 && held == 'y';
    close(ready[0]);
}

void OtherGame::Kill() {
    if (m_process <= 0)
        return;
    kill(m_process, SIGKILL);
    waitpid(std::exchange(m_process, 0), nullptr, 0);
    close(m_hold[1]);
}
