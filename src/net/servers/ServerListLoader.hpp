#pragma once

#include "platform/core/SingletonFactory.hpp"
#include "platform/network/Request.hpp"

namespace ruvid::net {

/// The one fetch of the server list. Whatever goes wrong, the start goes on without a list.
class ServerListLoader : public Singleton<ServerListLoader> {
public:
    void load(Callback<> onComplete);

private:
    void start();
    void onProbed(bool reachable);
    void fetch();
    void onFetched(const platform::Response& response);
    void announce(std::string_view textKey);
    void finish();

    std::string m_address;
    Callback<> m_onComplete;
};

} // namespace ruvid::net
