// The server list, from the list's address or, in a desktop build, the packaged file that the hot update may
// replace. It is taken from its reply when the root is a "service", as its loader does, sorted into groups as
// the servers' window does, and asked what the login and the server window ask.

#include "TimeBudget.hpp"
#include "net/XmlReply.hpp"
#include "net/servers/ServerListLoader.hpp"
#include "net/servers/ServiceManager.hpp"

namespace {

/// The shipped server lists and the corpus's take at most 0.92 ms in the fuzz build and 1.4 ms in the
/// tests'. A list of the most bytes that the game takes, in servers with every attribute, takes 20 to 29 ms
/// in either; in servers with only an address, 68 to 85 ms.
constexpr std::chrono::milliseconds budget{250};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The load of a longer one ends unread.
    if (size > ruvid::net::ServerListLoader::largestList)
        return 0;
    const ruvid::fuzz::TimeBudget held(budget);
    const ruvid::net::XmlReply reply({.body = ruvid::Bytes(data, data + size)});
    if (!reply || reply.root().name() != std::string_view("service"))
        return 0;
    namespace ServiceManager = ruvid::net::ServiceManager;
    auto& list = ruvid::net::ServiceModelLocator::instance();
    list.read(reply.root());
    if (list.groupData.empty())
        list.createDefaultGroupData();
    else
        list.updateGroupData();
    (void)ServiceManager::getFValue();
    (void)ServiceManager::checkValueForApp("haveAdVideo");
    (void)ServiceManager::getServerDataByUrl({});
    (void)ServiceManager::getAllServers();
    ruvid::SingletonFactory::clear();
    return 0;
}
