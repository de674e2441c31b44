#pragma once

#include "protocol/Message.hpp"

#include <map>

namespace pugi {
class xml_node;
}

namespace ruvid::net {

/// Pairs the ids of the wire with the types of message, in both directions.
class XmlMessageMapping {
public:
    /// Adds the lines of the mapping file, given its root. One that names an unknown type is logged and
    /// skipped.
    void config(const pugi::xml_node& root);

    /// A later pair wins in the direction that it repeats, and leaves the other as it was.
    void addMessageMapping(int opCode, protocol::MessageClass type);

    [[nodiscard]] std::optional<int> getMessageOpCode(protocol::MessageClass type) const;
    [[nodiscard]] std::optional<protocol::MessageClass> getMessageClass(int opCode) const;

private:
    std::map<int, protocol::MessageClass> m_classes;
    std::map<protocol::MessageClass, int> m_opCodes;
};

} // namespace ruvid::net
