/*
 * Lists the network interfaces from getifaddrs, which gives an entry for each address rather than
 * for each interface. Entries of one name are therefore merged into one result, and `addAddress`
 * files each address by its family. When the system gives no list, the result is empty.
 */
#include "platform/network/NetworkInterface.hpp"

#include "platform/core/Bytes.hpp"
#include "platform/core/ScopeExit.hpp"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>

#include <algorithm>
#include <array>

namespace ruvid::platform {

namespace {

std::string addressText(int family, const void* address) {
    // Sized for the longer IPv6 text, and zeroed, so that a failed conversion gives an empty text.
    std::array<char, INET6_ADDRSTRLEN> text{};
    inet_ntop(family, address, text.data(), text.size());
    return text.data();
}

std::string hardwareText(const sockaddr_ll& link) {
    // The length comes from the system and may pass the field: InfiniBand's 20 bytes are cut to
    // the 8 that it holds.
    const ByteView bytes(link.sll_addr, std::min<std::size_t>(link.sll_halen, sizeof link.sll_addr));
    // This also holds for a length of 0, so an interface without a hardware address gets the empty
    // text.
    if (std::ranges::all_of(bytes, [](auto byte) { return byte == 0; }))
        return {};
    // The format applies to each byte: 2, 66 and 172 give "02:42:AC".
    return fmt::format("{:02X}", fmt::join(bytes, ":"));
}

void addAddress(NetworkInterface& interface, const sockaddr* address) {
    // The family tells which structure the pointer really leads to, so it is read before any cast.
    switch (address->sa_family) {
    case AF_PACKET:
        interface.hardwareAddress = hardwareText(*reinterpret_cast<const sockaddr_ll*>(address));
        break;
    case AF_INET:
        interface.addresses.push_back(
            addressText(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr));
        break;
    case AF_INET6:
        interface.addresses.push_back(
            addressText(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr));
        break;
    default:
        break;
    }
}

} // namespace

std::vector<NetworkInterface> networkInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return {};
    const ScopeExit release([list] { freeifaddrs(list); });

    std::vector<NetworkInterface> interfaces;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        // An entry may come without an address, which `addAddress` would dereference.
        if (!entry->ifa_addr || (entry->ifa_flags & IFF_LOOPBACK))
            continue;
        auto interface = std::ranges::find(interfaces, entry->ifa_name, &NetworkInterface::name);
        // Inserting may move the vector's storage, so the iterator is taken anew from `insert`.
        if (interface == interfaces.end())
            interface = interfaces.insert(interface, {.name = entry->ifa_name});
        addAddress(*interface, entry->ifa_addr);
    }
    return interfaces;
}

} // namespace ruvid::platform
