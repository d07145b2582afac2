#pragma once

#include "server/web/ConnectionGuard.h"
#include "server/web/WebStore.h"

#include <memory>
#include <thread>

namespace httplib {
class SSLServer;
struct Request;
struct Response;
} // namespace httplib

/// The values that the game and the web service must share.
struct WebKeys {
    std::string requestKey;
    std::string requestIv;
    std::string pushIv;
    std::string hashKey;
};

struct WebServiceSettings {
    std::string address; ///< to listen on
    int port = 0;        ///< 0 picks a free one
    WebKeys keys;
    std::string certificateFile;
    std::string privateKeyFile;
    std::string databaseFile;
    std::string versionFile; ///< read for each request, so a release needs no restart
};

/// Answers the game's leaderboard, e-mail, device-count, push and version requests over HTTPS,
/// on threads of its own, from construction to destruction.
class WebService {
public:
    /// Throws std::runtime_error when the database, the certificate or the port cannot be used.
    explicit WebService(WebServiceSettings settings);
    ~WebService();

    int Port() const { return m_settings.port; }

private:
    void AddRoutes();
    void Bind();

    void OnLeaderboard(const httplib::Request& request, httplib::Response& response);
    void OnEmail(const httplib::Request& request, httplib::Response& response);
    void OnDeviceCount(const httplib::Request& request, httplib::Response& response);
    void OnPush(const httplib::Request& request, httplib::Response& response);
    void OnVersion(const httplib::Request& request, httplib::Response& response);

    /// The deciphered form field "data"; empty when it is missing or malformed, which no parser accepts.
    std::string ReadData(const httplib::Request& request, std::string_view iv) const;

    WebServiceSettings m_settings;
    WebStore m_store;
    ConnectionGuard m_guard; ///< outlives the server's connections
    std::unique_ptr<httplib::SSLServer> m_server;
    int m_listening = -1; ///< the socket that takes connections
    std::thread m_listener;
};
