// The server list, as the loader takes it from its reply when the root is a "service", and as the servers'
// window then sorts it into groups. The account's current server is chosen from it, as the login does.

#include "net/XmlReply.hpp"
#include "net/servers/ServiceManager.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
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
    (void)ServiceManager::getServerDataByUrl({});
    ruvid::SingletonFactory::clear();
    return 0;
}
