/*
 * Listens on a loopback port and, when it has an answer, serves one client after another on a
 * thread of its own, noting what each sent. The test's thread reads those notes under the mutex,
 * and ends the serving by shutting the listening socket down.
 */
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <thread>

#include <fmt/core.h>

/// A web server of the worst kind: it answers every request with the same bytes, or with silence.
class LoopbackPeer {
public:
    explicit LoopbackPeer(std::optional<std::string> answer) : m_answer(std::move(answer)) {
        // The port stays zero, so the system picks a free one, which getsockname then writes back
        // into `address`.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(m_socket, generic, length) != 0 || listen(m_socket, 8) != 0 ||
            getsockname(m_socket, generic, &length) != 0)
            throw std::runtime_error("cannot listen on the loopback");
        m_port = ntohs(address.sin_port);
        // Without an answer nobody accepts: the system still completes connections from the
        // backlog, and the client waits in vain.
        if (m_answer)
            m_thread = std::thread(&LoopbackPeer::Serve, this);
    }

    ~LoopbackPeer() {
        // Makes the waiting accept fail, which ends the loop in Serve. The descriptor is closed
        // only after the join, so its number cannot be reused while the thread still uses it.
        shutdown(m_socket, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        close(m_socket);
    }

    static std::string Reply(std::string_view body, int status = 200) {
        return fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(),
                           body);
    }

    std::string Url(std::string_view scheme = "http") const { return fmt::format("{}://127.0.0.1:{}", scheme, m_port); }

    /// Each as far as it had arrived when it was answered.
    std::vector<std::string> Requests() const {
        const std::scoped_lock lock(m_mutex);
        return m_requests;
    }

private:
    void Serve() {
        for (int client; (client = accept(m_socket, nullptr, nullptr)) >= 0; close(client)) {
            char request[4096];
            const ssize_t length = recv(client, request, sizeof request, 0);
            // The request is noted before the answer goes out, so a client that has its reply
            // finds it in Requests().
            const std::scoped_lock lock(m_mutex);
            m_requests.emplace_back(request, std::max<ssize_t>(length, 0));
            // A client that has already gone must not end the process with SIGPIPE.
            send(client, m_answer->data(), m_answer->size(), MSG_NOSIGNAL);
        }
    }

    std::optional<std::string> m_answer;
    int m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};
