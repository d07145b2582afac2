/*
 * Forks a child that saves a career in the data folder and then obeys single bytes: each one on
 * m_hold is a career to save, answered with 'y' or 'n' on m_answers. The constructor waits for the
 * first answer.
 */
#include "support/OtherGame.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Preferences.h"

namespace {

bool ReadByte(int from, char& byte) {
    ssize_t count = 0;
    // A signal may interrupt the wait, which is then taken up again; the end of the pipe counts as
    // failure.
    do
        count = read(from, &byte, 1);
    while (count < 0 && errno == EINTR);
    return count == 1;
}

} // namespace

OtherGame::OtherGame(int career, const std::string& folder) {
    int answers[2];
    if (pipe(answers) != 0 || pipe(m_hold) != 0)
        throw std::runtime_error("cannot make a pipe");
    m_process = fork();
    if (m_process == 0) {
        // With its own copy of the write end open, the child would never see the pipe end when the
        // test's process does.
        close(m_hold[1]);
        if (!folder.empty())
            Files::SetDataFolder(folder);
        Preferences::Load(true);
        Preferences::SetInt("career", career);
        char answer = !Preferences::IsHeldElsewhere() && Preferences::Save() ? 'y' : 'n';
        for (char next = 0; write(answers[1], &answer, 1) == 1 && ReadByte(m_hold[0], next);) {
            Preferences::SetInt("career", next);
            answer = Preferences::Save() ? 'y' : 'n';
        }
        // Skips the exit handlers and static destructors that the child copied from the test's
        // process.
        _exit(0);
    }
    // Leaves the child as the writer, so its death ends the wait for an answer.
    close(answers[1]);
    close(m_hold[0]);
    m_answers = answers[0];
    char held = 'n';
    m_holds = ReadByte(m_answers, held) && held == 'y';
}

bool OtherGame::Saves(int career) {
    const char next = static_cast<char>(career);
    char saved = 'n';
    return m_process > 0 && write(m_hold[1], &next, 1) == 1 && ReadByte(m_answers, saved) && saved == 'y';
}

void OtherGame::Kill() {
    if (m_process <= 0)
        return;
    kill(m_process, SIGKILL);
    // The zero makes a second Kill do nothing and Saves return false.
    waitpid(std::exchange(m_process, 0), nullptr, 0);
    close(m_hold[1]);
    close(m_answers);
}
