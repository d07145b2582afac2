#pragma once

#include <chrono>
#include <string>

#include <sys/types.h>

/// A real zemikon-server on the loopback, from the moment that it listens until it is stopped or destroyed.
class ServerProcess {
public:
    /// It picks free ports. Throws std::runtime_error when it ends instead of listening. Unless `openFiles` is 0, the
    /// server may have no more files open at once than that, as if the system allowed no more; unless `webConnections`
    /// is 0, its web service holds that many connections at most.
    explicit ServerProcess(const std::string& dataFolder, int openFiles = 0, int webConnections = 0);
    struct Starting {};
    /// Returns as soon as the process is started, before it listens.
    ServerProcess(const std::string& dataFolder, Starting);
    ~ServerProcess();

    std::string ClientSettingsFile() const { return m_dataFolder + "/client-settings.json"; }
    int MatchPort() const;
    int WebPort() const;
    pid_t Id() const { return m_process; }
    /// False once it has ended, by itself or not.
    bool IsRunning() const;

    /// Sends the signal and waits, at most kMostStop: then it is killed. Gives the exit status, or -1 when a signal
    /// killed it.
    int Stop(int signal);
    /// Far beyond any stop that the server sees, however loaded the machine.
    static constexpr std::chrono::seconds kMostStop{20};

private:
    /// Gives the end of a pipe on which the process prints.
    int Spawn(int openFiles, int webConnections);

    std::string m_dataFolder;
    pid_t m_process = 0;
    int m_output = -1; ///< kept open while it may print
};
