#include "server/PeerAddress.h"

#include <netinet/in.h>
#include <sys/socket.h>

namespace {

/// The first `v4Bytes` of an IPv4 address, also when it comes mapped into IPv6, or the first `v6Bytes` of an IPv6 one.
std::string Prefix(const sockaddr& peer, std::size_t v4Bytes, std::size_t v6Bytes) {
    if (peer.sa_family == AF_INET) {
        const in_addr& address = reinterpret_cast<const sockaddr_in&>(peer).sin_addr;
        return std::string(reinterpret_cast<const char*>(&address), v4Bytes);
    }
    if (peer.sa_family != AF_INET6)
        return {};
    const in6_addr& address = reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr;
    const char* bytes = reinterpret_cast<const char*>(address.s6_addr);
    if (IN6_IS_ADDR_V4MAPPED(&address))
        return std::string(bytes + 12, v4Bytes);
    return std::string(bytes, v6Bytes);
}

} // namespace

std::string AddressGroup(const sockaddr& peer) {
    return Prefix(peer, 4, 8);
}

std::string NetworkGroup(const sockaddr& peer) {
    return Prefix(peer, 3, 6);
}
