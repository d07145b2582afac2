#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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

    /// Hangs the connection up, through the connection itself: only it knows whether its socket is still its own. Once
    /// it has been answered (`isAnswered`), only for reading, so that the answer still goes out. Called under the
    /// guard's lock, so it must hand the work on and never call back into the guard, nor end the place.
    using HangUp = std::function<void(bool isAnswered)>;

    explicit ConnectionGuard(Limits limits);

    /// Empty when there is no room for the connection. Unless `mayTakeAPlace`, it is given only a free place, and no
    /// other connection is hung up for it.
    std::optional<Place> Admit(const sockaddr& peer, HangUp hangUp, bool mayTakeAPlace = true);

private:
    using Connections = std::map<std::uint64_t, HangUp>; ///< by the order in which they came

    void Answer(std::uint64_t number, const std::string& address);
    void Release(std::uint64_t number, const std::string& address);
    /// Under the mutex: hangs up the oldest connection that has had its answer, or else the oldest of those addresses
    /// that hold `most`.
    void HangUpOne(std::size_t most);
    /// Under the mutex: files the connection under its address, or takes it out when `hangUp` is empty.
    void Count(const std::string& address, std::uint64_t number, HangUp hangUp);

    Limits m_limits;
    std::mutex m_mutex;
    /// Of the connections that wait for their answer; under the mutex, as are the rest.
    std::map<std::string, Connections> m_addresses;
    Connections m_answered;
    /// Of the addresses that hold as many connections as the index, each with the number of its oldest.
    std::vector<std::set<std::pair<std::uint64_t, std::string>>> m_holding;
    std::size_t m_total = 0;
    std::uint64_t m_nextNumber = 0;
};
