#pragma once

#include <string>
#include <sys/types.h>

/// Another game on the test's data folder, or on `folder`, in a process of its own: it holds the folder, saves its
/// career and waits until it is killed, told to save again, or the test's process ends.
class OtherGame {
public:
    explicit OtherGame(int career, const std::string& folder = {});
    OtherGame(const OtherGame&) = delete;
    ~OtherGame() { Kill(); }

    /// Whether it got the folder.
    bool Holds() const { return m_holds; }
    /// Saves the career changed to this, as after another run; false when nothing was saved.
    bool Saves(int career);
    /// Dies as a crashed game does.
    void Kill();

private:
    pid_t m_process = 0;
    int m_hold[2] = {-1, -1};
    int m_answers = -1;
    bool m_holds = false;
};
