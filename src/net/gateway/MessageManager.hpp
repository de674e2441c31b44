#pragma once

#include "net/gateway/TCPService.hpp"
#include "platform/core/Timer.hpp"

#include <deque>

namespace ruvid::net {

/// The connection to the login gateway, which only the account dialogs use. It tries the gateway's ports one
/// after another until one shakes hands, and tells the player when none does, or when the line is lost later.
/// It never reconnects by itself.
class MessageManager : public TCPService {
public:
    static MessageManager& instance() { return SingletonFactory::get<MessageManager>(); }

    /// Starts afresh with the first port. `onSuccess` is called for every handshake reply.
    void initialize(std::string host, const std::vector<int>& ports, Callback<> onSuccess);

    [[nodiscard]] bool isInited() const { return m_inited; }
    [[nodiscard]] int currentPort() const { return m_currentPort; }
    [[nodiscard]] bool handshakeSuccess() const { return m_handshakeSuccess; }

    /// Whether a failure is shown as an alert. Every attempt turns it on again.
    bool needShowTipMessage = true;

private:
    void onCreate() override;
    void onConnect() override;
    void onDisConnect() override;
    void onConnectFailed() override;
    void onGarbled() override;
    void lossContnect() override;

    void tryConnect();
    void doTryConnect();
    void handShake();
    void onHandshakeReply();
    void handshakeTimeout();
    void onLineLost();
    void showLoginScreen();
    void showDisconnect(std::string_view textKey);

    std::string m_host;
    std::deque<int> m_remainingPorts;
    Callback<> m_onSuccess;
    platform::Timer m_retryTimer;
    platform::Timer m_handshakeTimer;
    int m_currentPort = 0;
    bool m_inited = false;
    bool m_handshakeSuccess = false;
};

} // namespace ruvid::net
