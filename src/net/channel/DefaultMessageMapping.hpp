#pragma once

#include "net/channel/MessageMapping.hpp"

#include <map>

namespace ruvid::net {

/// A mapping that is filled pair by pair.
class DefaultMessageMapping : public MessageMapping {
public:
    /// A later pair wins in the direction that it repeats, and leaves the other as it was.
    void addMessageMapping(int opCode, protocol::MessageClass type);

    [[nodiscard]] std::optional<int> getMessageOpCode(protocol::MessageClass type) const override;
    [[nodiscard]] std::optional<protocol::MessageClass> getMessageClass(int opCode) const override;

private:
    std::map<int, protocol::MessageClass> m_opCodeKeyMap;
    std::map<protocol::MessageClass, int> m_classKeyMap;
};

} // namespace ruvid::net
