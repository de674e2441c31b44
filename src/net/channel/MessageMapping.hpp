#pragma once

#include "protocol/Message.hpp"

namespace ruvid::net {

/// Pairs the ids of the wire with the types of message, in both directions.
class MessageMapping {
public:
    virtual ~MessageMapping() = default;

    [[nodiscard]] virtual std::optional<int> getMessageOpCode(protocol::MessageClass type) const = 0;
    [[nodiscard]] virtual std::optional<protocol::MessageClass> getMessageClass(int opCode) const = 0;
};

} // namespace ruvid::net
