/*
 * Starts zemikon-server as a child process and deals with it through signals, a pipe and the
 * client settings file in its data folder. Spawn forks and hands back the pipe's read end, which
 * one constructor reads for the sign that the server is ready and the other keeps open until Stop.
 * Stop reaps the child and clears m_process, which tells the destructor that nothing is left to
 * kill.
 */
#include "ServerProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Json.h"

ServerProcess::ServerProcess(const std::string& dataFolder, int openFiles, int webConnections)
    : m_dataFolder(dataFolder) {
    // It prints nothing before it is ready.
    const int output = Spawn(openFiles, webConnections);
    char first = 0;
    // Blocks until the server prints or ends; with Spawn's own write end closed, a server that
    // ended gives end of file, so read returns 0.
    const bool isReady = read(output, &first, 1) == 1;
    close(output);
    if (!isReady) {
        Stop(SIGKILL);
        throw std::runtime_error("the server did not start");
    }
}

ServerProcess::ServerProcess(const std::string& dataFolder, Starting) : m_dataFolder(dataFolder) {
    m_output = Spawn(0, 0);
}

int ServerProcess::Spawn(int openFiles, int webConnections) {
    const std::string program = Files::ProgramFolder() + "/zemikon-server";
    const std::string connections = std::to_string(webConnections);
    std::vector<const char*> arguments = {program.c_str(), "--data-dir", m_dataFolder.c_str(), "--web-port", "0",
                                          "--match-port",  "0"};
    if (webConnections > 0)
        arguments.insert(arguments.end(), {"--web-connections", connections.c_str()});
    arguments.push_back(nullptr);
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0 || (m_process = fork()) < 0)
        throw std::runtime_error("cannot start " + program);
    if (m_process == 0) {
        // A test that crashes runs no destructor, so the kernel is asked to kill the server then.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The copy on standard output does not inherit O_CLOEXEC, so it stays open across execv
        // while both original ends close.
        dup2(output[1], STDOUT_FILENO);
        const rlimit files{static_cast<rlim_t>(openFiles), static_cast<rlim_t>(openFiles)};
        if (openFiles > 0 && setrlimit(RLIMIT_NOFILE, &files) != 0)
            _exit(127);
        execv(program.c_str(), const_cast<char* const*>(arguments.data()));
        _exit(127);
    }
    close(output[1]);
    return output[0];
}

int ServerProcess::MatchPort() const {
    return Json::Parse(Files::Read(ClientSettingsFile()).value_or("{}")).At("match").At("port").AsInt();
}

int ServerProcess::WebPort() const {
    const std::string host =
        Json::Parse(Files::Read(ClientSettingsFile()).value_or("{}")).At("web").At("host").AsString();
    return std::stoi(host.substr(host.rfind(':') + 1));
}

bool ServerProcess::IsRunning() const {
    // WNOWAIT leaves an ended child for Stop to reap; with WNOHANG, si_pid stays 0 while the child
    // runs.
    siginfo_t state{};
    return m_process > 0 && waitid(P_PID, static_cast<id_t>(m_process), &state, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           state.si_pid == 0;
}

ServerProcess::~ServerProcess() {
    if (m_process > 0)
        Stop(SIGKILL);
}

int ServerProcess::Stop(int signal) {
    int status = 0;
    kill(m_process, signal);
    // A server that misses the stop would keep the test waiting for ever; it is killed, which the caller is told.
    const auto end = std::chrono::steady_clock::now() + kMostStop;
    while (waitpid(m_process, &status, WNOHANG) == 0)
        if (std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } else {
            kill(m_process, SIGKILL);
            waitpid(m_process, &status, 0);
            // The next waitpid has no child left and returns -1, which ends the loop without
            // touching this status.
            status = -1;
        }
    m_process = 0;
    if (m_output >= 0)
        close(std::exchange(m_output, -1));
    return status >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
