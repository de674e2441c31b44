#pragma once

#include "platform/core/SingletonFactory.hpp"
#include "platform/network/Request.hpp"

namespace ruvid::net {

class XmlReply;

/// The one fetch of the server list. Whatever goes wrong, the start goes on without a list.
class ServerListLoader : public Singleton<ServerListLoader> {
public:
    /// The most bytes that a list may hold; a longer one is refused as a damaged one is. It holds 5,800
    /// servers with every attribute, at 180 bytes a server; the shipped list has none, in 334 bytes. One this
    /// long holds the game's thread 4.6 to 5.2 ms in the release build, and 17 to 31 ms where each server has
    /// only its address, the most servers that it can hold.
    static constexpr std::size_t largestList = std::size_t{1} << 20;

    void load(Callback<> onComplete);

private:
    void start();
    void onProbed(bool reachable);
    void fetch();
    void onFetched(const XmlReply& reply);
    void announce(std::string_view textKey);
    void finish();

    std::string m_address;
    Callback<> m_onComplete;
};

} // namespace ruvid::net
