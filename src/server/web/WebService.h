#pragma once

#include "server/web/RequestAllowance.h"
#include "server/web/StoreQueue.h"

#include <functional>
#include <memory>
#include <optional>
#include <variant>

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
    std::string certificate; ///< PEM
    std::string privateKey;  ///< PEM
    std::string databaseFile;
    /// The folder that holds the database, open where the server holds it, as the descriptor of a ServerFolder that
    /// outlives the service: the files kept beside the database are written there and nowhere else.
    Files::Folder databaseFolder;
    /// Once true, the store waits no longer for a database that another process holds. Called on any thread.
    std::function<bool()> isStopping;
    /// Called once, on the store's thread, when the database's file is no longer the one opened; from then on the
    /// store writes nothing and refuses every request.
    StoreQueue::OnReplaced onStoreReplaced;
    /// Called for each request, so a release needs no restart; empty when there is no list. Must not wait for long.
    std::function<std::optional<std::string>()> readVersions;
    /// The most connections held at once; 0 for 1,024, or a sixteenth of the files that the process may open when that
    /// is fewer. Each connection holds a file.
    std::size_t maxConnections = 0;
};

/// Answers the game's leaderboard, e-mail, device-count, push and version requests over HTTPS, on threads of its own,
/// from construction to destruction. A connection that waits for its client holds memory, not a thread, and the service
/// holds only so many connections, fewer of them from one address. The store has a thread of its own, and a request
/// that finds too many waiting for it is refused at once; each kind of request that reaches it is limited by address
/// and network.
class WebService {
public:
    /// Throws std::runtime_error when the database, the certificate or the port cannot be used.
    explicit WebService(WebServiceSettings settings);
    ~WebService();

    int Port() const { return m_settings.port; }
    std::size_t MaxConnections() const { return m_settings.maxConnections; }

private:
    class Listener;

    using Respond = StoreQueue::Respond;

    /// Work for the store, the kind of request that it is charged as, and whether it writes.
    struct ForStore {
        const RequestAllowance::Kind& kind;
        StoreQueue::Access access;
        StoreQueue::Work work;
    };
    /// A route answers at once, or gives the store work, which only the dispatch hands on.
    using Routed = std::variant<WebReply, ForStore>;

    /// What a route throws becomes an answer too.
    void Answer(const WebQuery& query, const Respond& respond);
    void Route(const WebQuery& query, const Respond& respond);
    /// Charges the work to the query's address and network, and has the store do it in time for the query; refuses at
    /// once when the allowance of its kind is spent or too much waits for the store.
    void Admit(const WebQuery& query, ForStore forStore, const Respond& respond);

    Routed OnLeaderboard(const WebQuery& query) const;
    Routed OnEmail(const WebQuery& query) const;
    Routed OnDeviceCount(const WebQuery& query) const;
    Routed OnPush(const WebQuery& query) const;
    Routed OnVersion(const WebQuery& query) const;

    /// The deciphered form field "data". Throws BadRequest when it is missing or malformed.
    std::string ReadData(const WebQuery& query, std::string_view iv) const;

    WebServiceSettings m_settings;
    /// Dropped once the listener's threads have stopped and before its connections go, since waiting work holds them.
    /// Only Admit hands it work.
    std::unique_ptr<StoreQueue> m_store;
    RequestAllowance m_allowance;
    std::unique_ptr<Listener> m_listener; ///< last, so that no request comes before the store
};
