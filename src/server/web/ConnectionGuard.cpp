/*
 * Tracks each admitted connection by a rising number, first among those of its address that wait,
 * then, once answered, in one list for all addresses. Admit files it, Answer moves it, and either
 * Release or HangUpOne takes it out, whichever comes first. Count does the filing by address and
 * keeps m_holding in step, from which Admit finds the addresses that hold the most.
 */
#include "server/web/ConnectionGuard.h"

#include <utility>

#include "server/PeerAddress.h"

// The moved-from place loses its guard, so the connection is released only once.
ConnectionGuard::Place::Place(Place&& other) noexcept
    : m_guard(std::exchange(other.m_guard, nullptr)), m_number(other.m_number), m_address(std::move(other.m_address)) {}

ConnectionGuard::Place::~Place() {
    if (m_guard)
        m_guard->Release(m_number, m_address);
}

void ConnectionGuard::Place::Answered() {
    if (m_guard)
        m_guard->Answer(m_number, m_address);
}

// One more than the limit, so that the limit itself is a valid index.
ConnectionGuard::ConnectionGuard(Limits limits) : m_limits(limits), m_holding(limits.perAddress + 1) {}

std::optional<ConnectionGuard::Place> ConnectionGuard::Admit(const sockaddr& peer, HangUp hangUp, bool mayTakeAPlace) {
    std::string address = AddressGroup(peer);
    if (address.empty())
        return std::nullopt;
    const std::scoped_lock lock(m_mutex);
    const auto own = m_addresses.find(address);
    const std::size_t held = own == m_addresses.end() ? 0 : own->second.size();
    if (held >= m_limits.perAddress)
        return std::nullopt;
    if (m_total >= m_limits.total) {
        if (!mayTakeAPlace)
            return std::nullopt;
        // No address holds more than the limit, so the search starts there and ends at 0 when
        // nobody waits.
        std::size_t most = m_limits.perAddress;
        while (most > 0 && m_holding[most].empty())
            --most;
        // Without an answered connection to end, the newcomer's address must hold fewer than the
        // most: if that is 3, one with 2 gets a place and one with 3 does not.
        if (m_answered.empty() && held >= most)
            return std::nullopt;
        HangUpOne(most);
    }
    const std::uint64_t number = m_nextNumber++;
    Count(address, number, std::move(hangUp));
    ++m_total;
    return Place(*this, number, std::move(address));
}

void ConnectionGuard::Answer(std::uint64_t number, const std::string& address) {
    const std::scoped_lock lock(m_mutex);
    // One that was hung up to make room has been taken out already.
    if (const auto there = m_addresses.find(address); there != m_addresses.end() && there->second.contains(number)) {
        // The callback is moved out first, since Count then erases its entry.
        m_answered.emplace(number, std::move(there->second.at(number)));
        Count(address, number, nullptr);
    }
}

void ConnectionGuard::Release(std::uint64_t number, const std::string& address) {
    const std::scoped_lock lock(m_mutex);
    if (m_answered.erase(number) != 0) {
        --m_total;
    } else if (const auto there = m_addresses.find(address);
               there != m_addresses.end() && there->second.contains(number)) {
        // A connection found in neither place was hung up earlier, and HangUpOne has already
        // lowered the total for it.
        Count(address, number, nullptr);
        --m_total;
    }
}

void ConnectionGuard::HangUpOne(std::size_t most) {
    if (!m_answered.empty()) {
        // Its answer may still be on its way: it is let go once that is out.
        m_answered.begin()->second(true);
        m_answered.erase(m_answered.begin());
    } else {
        // A copy, because Count erases this element from the set while still using the address.
        const auto [number, address] = *m_holding[most].begin();
        m_addresses.at(address).at(number)(false);
        Count(address, number, nullptr);
    }
    --m_total;
}

void ConnectionGuard::Count(const std::string& address, std::uint64_t number, HangUp hangUp) {
    Connections& connections = m_addresses[address];
    // The address is filed by its count and its oldest number, and either may change below, so the
    // old pair is taken out first.
    if (!connections.empty())
        m_holding[connections.size()].erase({connections.begin()->first, address});
    if (hangUp)
        connections.emplace(number, std::move(hangUp));
    else
        connections.erase(number);
    if (connections.empty())
        m_addresses.erase(address);
    else
        m_holding[connections.size()].emplace(connections.begin()->first, address);
}
