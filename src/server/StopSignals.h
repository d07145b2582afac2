#pragma once

#include <chrono>
#include <stdexcept>

/// SIGINT and SIGTERM, held back from every thread and told through one descriptor instead, so that the server stops
/// the same way at every stage: start-up looks at it between its steps and while it waits, the running server waits on
/// it. The server then stops where its folder is whole. Make it before any thread starts, since a thread takes the
/// signal mask of the one that starts it.
class StopSignals {
public:
    /// Thrown where start-up finds that it has been told to stop.
    struct Stopped : std::runtime_error {
        Stopped() : std::runtime_error("Stopped before it was ready.") {}
    };

    /// Throws std::runtime_error when the descriptor cannot be made.
    StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    ~StopSignals();

    /// Whether one has come, waiting at most `most` for it. A signal that has come stays there, so every later call
    /// sees it too.
    bool WaitFor(std::chrono::milliseconds most) const;
    /// Throws Stopped when one has come.
    void ThrowIfCome() const;
    void Wait() const;

private:
    int m_descriptor;
};
