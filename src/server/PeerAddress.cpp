#include "server/PeerAddress.h"

#include <netinet/in.h>
#include <sys/socket.h>

std::string AddressGroup(const sockaddr& peer) {
    if (peer.sa_family == AF_INET) {
        const in_addr& address = reinterpret_cast<const sockaddr_in&>(peer).sin_addr;
        return std::string(reinterpret_cast<const char*>(&address), sizeof address);
    }
    if (peer.sa_family != AF_INET6)
        return {};
    const in6_addr& address = reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr;
    const char* bytes = reinterpret_cast<const char*>(address.s6_addr);
    if (IN6_IS_ADDR_V4MAPPED(&address))
        return std::string(bytes + 12, 4);
    return std::string(bytes, 8);
}
