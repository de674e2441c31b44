// The server list, from the list's address or, in a desktop build, the packaged file that the hot update may
// replace. It is taken from its reply when the root is a "service", as its loader does, sorted into groups as
// the servers' window does, and asked what the login and the server window ask.

#include "TimeBudget.hpp"
#include "net/XmlReply.hpp"
#include "net/servers/ServiceManager.hpp"

namespace {

/// The shipped server lists and the corpus's take at most 0.92 ms in the fuzz build and 1.4 ms in the
/// tests'.
constexpr std::chrono::milliseconds budget{10};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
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
