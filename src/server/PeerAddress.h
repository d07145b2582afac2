#pragma once

#include <string>

struct sockaddr;

/// What a peer's connections are counted under: an IPv4 address whole, also when it comes mapped into IPv6, and of an
/// IPv6 address its /64 network, which one subscriber usually has whole. As bytes; empty for any other kind of address.
std::string AddressGroup(const sockaddr& peer);
/// The network around the group, in the same way: of an IPv4 address its /24, and of an IPv6 one its /48, which one
/// customer may have whole. One who has many addresses most often has them there.
std::string NetworkGroup(const sockaddr& peer);
