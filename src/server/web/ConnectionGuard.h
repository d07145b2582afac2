#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

struct ssl_st;
struct ssl_ctx_st;

/// Bounds what slow or many clients can hold of a server that gives each connection a thread of its own. Each
/// connection has one deadline for the whole of its exchange, however slowly its bytes come, and one address (for
/// IPv6, one /64 network) holds only so many connections at a time. A connection past either bound is hung up: its
/// socket is shut down, so that whatever waits on it returns at once and the thread is free.
class ConnectionGuard {
public:
    struct Limits {
        std::chrono::steady_clock::duration deadline;
        std::size_t perAddress = 0;
    };

    /// While one lives, every connection whose handshake starts on its thread is hung up at once, uncounted.
    class TurnAway {
    public:
        TurnAway();
        ~TurnAway();
        TurnAway(const TurnAway&) = delete;
        TurnAway& operator=(const TurnAway&) = delete;
    };

    explicit ConnectionGuard(Limits limits);
    ~ConnectionGuard();

    /// Guards each connection of that context from the start of its handshake until it is freed. The guard must
    /// outlive every connection of the context.
    void Watch(ssl_ctx_st* context);

private:
    struct Admitted {
        int socket = -1;
        std::string address;
        std::chrono::steady_clock::time_point deadline;
        bool isHungUp = false;
    };

    /// Where an admitted connection keeps its guard.
    static int AdmittedIndex();
    static void OnInfo(const ssl_st* connection, int where, int);
    static void OnFree(void* connection, void* guard, struct crypto_ex_data_st*, int, long, void*);

    void Admit(ssl_st* connection);
    void Release(ssl_st* connection);
    void HangUpLate();

    Limits m_limits;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::unordered_map<ssl_st*, Admitted> m_admitted;
    std::map<std::string, std::size_t> m_perAddress;
    bool m_isStopping = false;
    std::thread m_watcher;
};
