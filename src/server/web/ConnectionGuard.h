#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct sockaddr;

/// Bounds how many connections a server holds: so many in all, and of those only so many from one address (for IPv6,
/// one /64 network) that still wait for their answer. When all the places are taken, a newcomer takes the place of the
/// oldest connection that has had its answer, and failing that, if it comes from an address that holds fewer
/// connections than another, the place of the oldest connection of those addresses that hold the most; that one is hung
/// up. So however many addresses a flood comes from, it cannot keep out an address that holds few, an exchange that
/// ends soon is the last to go, and a client's next request never waits for the server to see it close the last one.
/// Safe to use from several threads.
class ConnectionGuard {
public:
    struct Limits {
        std::size_t total = 0;
        std::size_t perAddress = 0;
    };

    /// An admitted connection's place, given back when it is destroyed. It must not outlive its guard.
    class Place {
    public:
        Place(Place&& other) noexcept;
        Place& operator=(Place&&) = delete;
        ~Place();

        /// Call before the answer goes out: from then on the connection does not count against its address, and it is
        /// the first to go when a newcomer needs room.
        void Answered();

    private:
        friend class ConnectionGuard;
        Place(ConnectionGuard& guard, std::uint64_t number, std::string address)
            : m_guard(&guard), m_number(number), m_address(std::move(address)) {}

        ConnectionGuard* m_guard; ///< null once moved from
        std::uint64_t m_number;
        std::string m_address;
    };

    explicit ConnectionGuard(Limits limits);

    /// Empty when there is no room for the connection. Hanging up shuts its socket down, which must therefore stay open
    /// for as long as the place lives; once the connection has been answered, only for reading, so that the answer
    /// still goes out.
    std::optional<Place> Admit(const sockaddr& peer, int socket);

private:
    using Sockets = std::map<std::uint64_t, int>; ///< by the order in which they came

    void Answer(std::uint64_t number, const std::string& address);
    void Release(std::uint64_t number, const std::string& address);
    /// Under the mutex: hangs up the oldest connection that has had its answer, or else the oldest of those addresses
    /// that hold `most`.
    void HangUpOne(std::size_t most);
    /// Under the mutex: files the socket under its address, or takes it out when it is -1.
    void Count(const std::string& address, std::uint64_t number, int socket);

    Limits m_limits;
    std::mutex m_mutex;
    /// Of the connections that wait for their answer; under the mutex, as are the rest.
    std::map<std::string, Sockets> m_addresses;
    Sockets m_answered;
    /// Of the addresses that hold as many connections as the index, each with the number of its oldest.
    std::vector<std::set<std::pair<std::uint64_t, std::string>>> m_holding;
    std::size_t m_total = 0;
    std::uint64_t m_nextNumber = 0;
};
