#include "net/channel/XmlMessageMapping.hpp"

#include "framework/log/Log.hpp"

#include <pugixml.hpp>

namespace ruvid::net {

using protocol::MessageClass;

void XmlMessageMapping::config(const pugi::xml_node& root) {
    for (const pugi::xml_node line : root.children("message")) {
        const std::string_view className = line.attribute("className").value();
        if (const auto type = MessageClass::named(className))
            addMessageMapping(parseInt(line.attribute("id").value()), *type);
        else
            Log::error(this, "load message mapping error:", className, " is not a message of this game");
    }
}

void XmlMessageMapping::addMessageMapping(int opCode, MessageClass type) {
    if (getMessageClass(opCode) == type)
        return;
    if (!m_classes.insert_or_assign(opCode, type).second)
        Log::info(this, "message type has already register, opCode:", opCode);
    if (!m_opCodes.insert_or_assign(type, opCode).second)
        Log::info(this, "message type has already register, messageClass:", type.toString());
    Log::info(this, "message:", type.toString(), "mapping success!");
}

std::optional<int> XmlMessageMapping::getMessageOpCode(MessageClass type) const {
    const auto entry = m_opCodes.find(type);
    return entry == m_opCodes.end() ? std::nullopt : std::optional(entry->second);
}

std::optional<MessageClass> XmlMessageMapping::getMessageClass(int opCode) const {
    const auto entry = m_classes.find(opCode);
    return entry == m_classes.end() ? std::nullopt : std::optional(entry->second);
}

} // namespace ruvid::net
