#pragma once

#include <chrono>
#include <stdexcept>

/// The signals that end a session: SIGTERM (a kill, the system shutting down), SIGINT (Ctrl+C) and SIGHUP (the terminal
/// that runs the program closing). They are held back from every thread and told through one descriptor instead, so
/// that a program stops where it chooses, not wherever it was. Make one first in main, before any thread starts, since
/// a thread takes the signal mask of the one that starts it, and keep it until the program ends: a signal that has come
/// stays pending, and would end the program at once if it were let through again.
///
/// A signal that the program was started ignoring, as nohup leaves SIGHUP and a shell leaves SIGINT for a job in the
/// background, stays ignored: it is neither held back nor told.
///
/// A child made by fork, and what it runs, gets these signals as the program was started with them. posix_spawn,
/// popen and system make their children without fork's handlers: give such a child its mask yourself.
class StopSignals {
public:
    /// Thrown where a program's start finds that it has been told to stop.
    struct Stopped : std::runtime_error {
        Stopped() : std::runtime_error("Stopped before it was ready.") {}
    };

    /// Throws std::runtime_error when the descriptor cannot be made, or children could not be given the signals back.
    StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    ~StopSignals();

    /// The signal that has come, waiting at most `most` for one (a negative wait has no end), or 0 when none came. A
    /// signal that has come stays there, so every later call gives it too. Any thread may call it.
    int WaitFor(std::chrono::milliseconds most) const;
    int Wait() const { return WaitFor(std::chrono::milliseconds(-1)); }
    /// Throws Stopped when one has come.
    void ThrowIfCome() const;
    /// Readable from the moment that one has come, for a wait on other descriptors too.
    int Descriptor() const { return m_descriptor; }

private:
    int m_descriptor;
};
