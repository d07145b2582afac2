#pragma once

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <string>
#include <thread>
#include <unistd.h>

/// Lets go of whoever waits to read the pipe, as a writer would: it opens the pipe, writes `bytes` and closes it again,
/// over and over until it is destroyed. A reader that takes the pipe for a file then reads those bytes.
class PipeReleaser {
public:
    PipeReleaser(std::string pipe, std::string bytes)
        : m_releaser([this, pipe = std::move(pipe), bytes = std::move(bytes)] {
              // A reader that looked and let go before the bytes came must not end the test's process.
              sigset_t brokenPipe;
              sigemptyset(&brokenPipe);
              sigaddset(&brokenPipe, SIGPIPE);
              pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
              while (!m_done) {
                  if (const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); writer >= 0) {
                      [[maybe_unused]] const ssize_t written = write(writer, bytes.data(), bytes.size());
                      close(writer);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              }
          }) {}
    PipeReleaser(const PipeReleaser&) = delete;
    ~PipeReleaser() {
        m_done = true;
        m_releaser.join();
    }

private:
    std::atomic<bool> m_done = false;
    std::thread m_releaser;
};
