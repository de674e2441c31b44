#pragma once

#include "platform/core/Callback.hpp"
#include "protocol/Message.hpp"

#include <map>

namespace ruvid::net {

/// Where a module says who handles the types of message that the server sends it.
class MessageHandlerConfig {
public:
    using Handler = Callback<void(const protocol::Message&)>;

    virtual ~MessageHandlerConfig() = default;

    /// Replaces an earlier handler of that type.
    template <typename Reply>
    void addHandler(Callback<void(const Reply&)> handler) {
        setHandler(protocol::MessageClass::of<Reply>(),
                   [handler](const protocol::Message& message) { handler(std::get<Reply>(message)); });
    }

    /// A plain function names the type by its parameter.
    template <typename Reply>
    void addHandler(void (*handler)(const Reply&)) {
        addHandler(Callback<void(const Reply&)>(handler));
    }

private:
    virtual void setHandler(protocol::MessageClass type, Handler handler) = 0;
};

/// Keeps the handlers in a table.
class MessageHandlerConfigImpl final : public MessageHandlerConfig {
public:
    using HandlerMap = std::map<protocol::MessageClass, Handler>;

    [[nodiscard]] const HandlerMap& handlerMap() const { return m_handlerMap; }

private:
    void setHandler(protocol::MessageClass type, Handler handler) override {
        m_handlerMap[type] = std::move(handler);
    }

    HandlerMap m_handlerMap;
};

/// Binds the messages of one module of the protocol to their handlers.
template <typename Executor>
concept MessageHandlerConfigExecutor = requires(MessageHandlerConfig& config) {
    Executor::registerHandler(config);
};

} // namespace ruvid::net
