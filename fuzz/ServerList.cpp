// The server list, from the list's address or, in a desktop build, the packaged file that the hot update may
// replace. It is taken over as its loader does, then asked what the login and the server window ask.

#include "net/servers/ServiceManager.hpp"

#include <pugixml.hpp>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ruvid::net;
    pugi::xml_document document;
    if (!document.load_buffer(data, size) ||
        document.document_element().name() != std::string_view("service"))
        return 0;
    auto& list = ServiceModelLocator::instance();
    list.read(document.document_element());
    (void)ServiceManager::getFValue();
    (void)ServiceManager::checkValueForApp("haveAdVideo");
    (void)ServiceManager::getServerDataByUrl("", "");
    (void)ServiceManager::getAllServers();
    list.updateGroupData();
    list.createDefaultGroupData();
    ruvid::SingletonFactory::clear();
    return 0;
}
