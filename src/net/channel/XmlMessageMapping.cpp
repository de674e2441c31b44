/*
 * Fills the two-way mapping from the message elements directly under the given root, adding a pair
 * when the protocol knows the class name.
 */
#include "net/channel/XmlMessageMapping.hpp"

#include "framework/log/Log.hpp"

#include <pugixml.hpp>

namespace ruvid::net {

void XmlMessageMapping::config(const pugi::xml_node& root) {
    for (const pugi::xml_node line : root.children("message")) {
        // For an absent attribute pugixml gives empty text, not null.
        const std::string_view className = line.attribute("className").value();
        if (const auto type = protocol::MessageClass::named(className))
            addMessageMapping(parseInt(line.attribute("id").value()), *type);
        else
            Log::error(this, "load message mapping error:", className, " is not a message of this game");
    }
}

} // namespace ruvid::net
