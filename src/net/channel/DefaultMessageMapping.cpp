/*
 * Keeps one map for each direction of lookup; addMessageMapping fills both, and the getters give
 * an empty optional for a key that was not added.
 */
#include "net/channel/DefaultMessageMapping.hpp"

#include "framework/log/Log.hpp"

namespace ruvid::net {

using protocol::MessageClass;

void DefaultMessageMapping::addMessageMapping(int opCode, MessageClass type) {
    if (getMessageClass(opCode) == type)
        return;
    // The second member is false when an existing entry was replaced. After 1-A, adding 1-B turns
    // id 1 to B, while A still leads to 1.
    if (!m_opCodeKeyMap.insert_or_assign(opCode, type).second)
        Log::info(this, "message type has already register, opCode:", opCode);
    if (!m_classKeyMap.insert_or_assign(type, opCode).second)
        Log::info(this, "message type has already register, messageClass:", type.toString());
    Log::info(this, "message:", type.toString(), "mapping success!");
}

std::optional<int> DefaultMessageMapping::getMessageOpCode(MessageClass type) const {
    const auto entry = m_classKeyMap.find(type);
    return entry == m_classKeyMap.end() ? std::nullopt : std::optional(entry->second);
}

std::optional<MessageClass> DefaultMessageMapping::getMessageClass(int opCode) const {
    const auto entry = m_opCodeKeyMap.find(opCode);
    return entry == m_opCodeKeyMap.end() ? std::nullopt : std::optional(entry->second);
}

} // namespace ruvid::net
